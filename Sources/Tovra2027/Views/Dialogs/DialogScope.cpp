/*
 * Follows a popup's `opened` and `closed` to shut off the background and give it back. `open()`
 * takes the window, names the dialog, hides what lies beneath and watches the focus; `close()`
 * undoes this and may be called when nothing is open. `m_window` doubles as the sign that the
 * scope is open, so a second `open()` does nothing. `focusMoved()` notes each place inside the
 * dialog, or queues `bringFocusBack()` when the focus has left it.
 */
#include "Tovra2027/Views/Dialogs/DialogScope.h"

#include "Tovra2027/Views/Accessibility/AccessibleOf.h"
#include "Tovra2027/Views/Dialogs/ModalGuard.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

DialogScope::~DialogScope() {
    // A presenter may take the dialog away without closing it first.
    close();
}

void DialogScope::setPopup(QObject* popup) {
    if (popup == m_popup)
        return;
    // While the old popup is still known, so that what was hidden for it is shown again.
    close();
    if (m_popup)
        m_popup->disconnect(this);
    m_popup = popup;
    if (popup) {
        connect(popup, SIGNAL(opened()), this, SLOT(open()));
        connect(popup, SIGNAL(closed()), this, SLOT(close()));
        // A popup that is open already has sent its `opened`, so the scope catches up here.
        if (popup->property("opened").toBool())
            open();
    }
    emit popupChanged();
}

void DialogScope::setName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    nameDialog();
    emit nameChanged();
}

QQuickItem* DialogScope::frame() const {
    const auto* content = m_popup ? m_popup->property("contentItem").value<QQuickItem*>() : nullptr;
    return content ? content->parentItem() : nullptr;
}

void DialogScope::nameDialog() const {
    QQuickItem* dialog = frame();
    const auto* content = m_popup ? m_popup->property("contentItem").value<QQuickItem*>() : nullptr;
    // The content's `Accessible` object lends its meta-object, from which the frame's own is made
    // below. Content without one leaves the dialog unnamed.
    const QObject* model = content ? accessibleOf(*content) : nullptr;
    if (!dialog || !model)
        return;
    // The frame's own are made only when assistive technology first asks for them, which may be later.
    const QQmlAttachedPropertiesFunc make = qmlAttachedPropertiesFunction(dialog, model->metaObject());
    if (QObject* accessible = qmlAttachedPropertiesObject(dialog, make, true))
        accessible->setProperty("name", m_name);
}

void DialogScope::open() {
    QQuickItem* dialog = frame();
    if (!dialog || !dialog->window() || m_window)
        return;
    m_window = dialog->window();
    nameDialog();

    // The overlay holds the dialogs; what lies below it in the window is the background. Whatever the window
    // shows above the overlay, such as a toast, stays readable.
    const QQuickItem* overlay = dialog->parentItem();
    // Siblings of equal z are stacked in child order: with both at z 0, an item listed before the
    // overlay is background, and one listed after it lies above.
    bool belowOverlay = true;
    for (QQuickItem* each : m_window->contentItem()->childItems()) {
        if (each == overlay) {
            belowOverlay = false;
            for (QQuickItem* other : each->childItems()) {
                if (other != dialog)
                    hide(*other);
            }
        } else if (each->z() < overlay->z() || (each->z() == overlay->z() && belowOverlay)) {
            hide(*each);
        }
    }

    m_focus = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &DialogScope::focusMoved);
    // The focus may be outside the dialog already, and no signal would tell of that.
    focusMoved();
}

void DialogScope::close() {
    for (const QPointer<QObject>& accessible : m_hidden) {
        if (accessible)
            accessible->setProperty("ignored", false);
    }
    m_hidden.clear();
    disconnect(m_focus);
    m_window = nullptr;
    m_lastInside = nullptr;
}

void DialogScope::hide(QQuickItem& item) {
    // What was ignored before is not noted down, so `close()` does not bring it back to the screen
    // reader.
    if (QObject* accessible = accessibleOf(item); accessible && !accessible->property("ignored").toBool()) {
        accessible->setProperty("ignored", true);
        m_hidden.emplace_back(accessible);
    }
    for (QQuickItem* child : item.childItems())
        hide(*child);
}

void DialogScope::focusMoved() {
    QQuickItem* dialog = frame();
    QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
    if (!dialog || !focus)
        return;
    if (focus == dialog || dialog->isAncestorOf(focus)) {
        m_lastInside = focus;
        m_lastVisual = focus->property("visualFocus").toBool();
        return;
    }
    // A dialog opened above this one holds the focus rightly.
    if (ModalGuard::covers(dialog) || m_returning)
        return;
    // Not from within the change of focus that is under way.
    m_returning = true;
    // Runs once control is back in the event loop; `m_returning` keeps a burst of focus changes to
    // one such call.
    QTimer::singleShot(0, this, &DialogScope::bringFocusBack);
}

void DialogScope::bringFocusBack() {
    m_returning = false;
    QQuickItem* dialog = frame();
    // The dialog may have closed since the call was queued.
    if (!m_window || !dialog)
        return;
    // If the last place has gone or left the dialog, the content item takes the focus.
    QQuickItem* target = m_lastInside && dialog->isAncestorOf(m_lastInside)
                             ? m_lastInside.data()
                             : m_popup->property("contentItem").value<QQuickItem*>();
    if (target && !(target->hasActiveFocus() && target == m_window->activeFocusItem()))
        target->forceActiveFocus(m_lastVisual ? Qt::TabFocusReason : Qt::OtherFocusReason);
}
