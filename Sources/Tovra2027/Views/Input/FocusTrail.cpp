#include "Tovra2027/Views/Input/FocusTrail.h"

#include "Tovra2027/Views/Accessibility/AccessibleOf.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

#include <functional>

namespace {

/// A screen builds its lazy parts over a few frames; the search gives up after about a second.
constexpr int seekTries = 50;
/// An item waits at most this many turns of 10 ms to be shown and enabled.
constexpr int landingTries = 20;

QString nameOf(const QQuickItem& item) {
    const QObject* accessible = accessibleOf(item);
    return accessible ? accessible->property("name").toString() : QString();
}

/// Each item within `area` that is shown and can take the focus, in the order of the tree.
void eachControl(QQuickItem& area, const std::function<bool(QQuickItem&)>& visit) {
    std::function<bool(QQuickItem&)> walk = [&](QQuickItem& item) {
        if (!item.isVisible() || !item.isEnabled())
            return false;
        if (item.activeFocusOnTab() && visit(item))
            return true;
        for (QQuickItem* child : item.childItems()) {
            if (walk(*child))
                return true;
        }
        return false;
    };
    walk(area);
}

} // namespace

FocusTrail::FocusTrail() {
    qApp->installEventFilter(this);
    m_seeking.setInterval(20);
    connect(&m_seeking, &QTimer::timeout, this, &FocusTrail::seek);
}

bool FocusTrail::eventFilter(QObject*, QEvent* event) {
    // What last moved the focus decides whether it shows a ring: Tab, Space or a letter do, a click does not.
    // A press of assistive technology comes without either and changes nothing.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
            m_keyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_keyboard = false;
        break;
    default:
        break;
    }
    return false;
}

void FocusTrail::land(QQuickItem* item) {
    // A screen being built is not yet in the window, the one it replaces still holds the focus, and a control
    // that an action enables is enabled when the application model next announces its change.
    land(item, landingTries);
}

void FocusTrail::land(QQuickItem* item, int tries) {
    QTimer::singleShot(tries == landingTries ? 0 : 10, item, [this, item, tries] {
        if (item->window() && item->isVisible() && item->isEnabled())
            item->forceActiveFocus(reason());
        else if (tries > 1)
            land(item, tries - 1);
    });
}

void FocusTrail::pressed(QQuickItem* control) {
    if (!m_area || !control || !m_area->isAncestorOf(control))
        return;
    Place place{nameOf(*control), 0};
    eachControl(*m_area, [&](QQuickItem& each) {
        if (&each == control)
            return true;
        place.rank += nameOf(each) == place.name;
        return false;
    });
    m_pressed = place;
}

void FocusTrail::arrive(QQuickItem* area) {
    m_area = area;
    m_pressed.reset();
    m_tries = 0;
    if (area && m_opener)
        m_seeking.start();
}

void FocusTrail::leave(QQuickItem* area) {
    if (area && area == m_area) {
        m_seeking.stop();
        m_opener = m_pressed;
        // Sought all the same, so that the focus does not stay on the window.
        if (!m_opener)
            m_opener = Place{};
    }
}

void FocusTrail::seek() {
    if (!m_area || !m_opener) {
        m_seeking.stop();
        return;
    }
    if (!m_area->window())
        return;
    // A quiz or a case that covers the window again first disables what it covers.
    if (!m_area->isEnabled()) {
        m_seeking.stop();
        m_opener.reset();
        return;
    }
    QQuickItem* found = nullptr;
    QQuickItem* first = nullptr;
    int rank = 0;
    eachControl(*m_area, [&](QQuickItem& each) {
        if (!first && !nameOf(each).isEmpty())
            first = &each;
        if (!m_opener->name.isEmpty() && nameOf(each) == m_opener->name && rank++ == m_opener->rank)
            found = &each;
        return found != nullptr;
    });
    // What opened the screen may be gone, with a tab or a sheet that the section does not keep.
    if (!found && (!first || !m_opener->name.isEmpty()) && ++m_tries < seekTries)
        return;
    m_seeking.stop();
    m_opener.reset();
    if (QQuickItem* target = found ? found : first)
        target->forceActiveFocus(reason());
}
