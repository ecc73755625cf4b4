/*
 * Intercepts the deferred deletion of items that have been replaced and carries it out after a
 * frame of the window they were in.
 */
#include "Tovra2027/Views/Loading/LateDeletion.h"

#include "Tovra2027/Views/Loading/NextFrame.h"

// Their deletion events were swallowed, so whatever still waits has to be deleted here.
LateDeletion::~LateDeletion() {
    for (const QPointer<QObject>& held : m_held)
        delete held;
}

void LateDeletion::setItem(QObject* item) {
    if (item == m_item)
        return;
    m_item = item;
    if (item) {
        item->installEventFilter(this);
        if (auto* shown = qobject_cast<QQuickItem*>(item); shown && shown->window())
            m_window = shown->window();
    }
    emit itemChanged();
}

bool LateDeletion::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::DeferredDelete || watched == m_item || !m_window)
        return false;
    watched->removeEventFilter(this);
    m_held.emplace_back(watched);
    // The first one held asks for the frame; later ones share it.
    if (m_held.size() == 1) {
        afterNextFrame(*m_window, *this, [this] {
            for (const QPointer<QObject>& held : std::exchange(m_held, {}))
                delete held;
        });
    }
    return true;
}
