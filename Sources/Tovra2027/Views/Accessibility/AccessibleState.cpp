#include "Tovra2027/Views/Accessibility/AccessibleState.h"

#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

/// A button as Qt Quick tells it, with the role and states of its `AccessibleState`, disabled while it is, and
/// pressed as a click whatever its role.
class AccessibleButton : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override {
        const AccessibleState* declared = this->declared();
        return declared && declared->role() != QAccessible::NoRole ? declared->role() : QAccessibleQuickItem::role();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (const AccessibleState* declared = this->declared())
            state = declared->applied(state);
        state.disabled = !item()->isEnabled();
        // Qt 6.4's bridge to the accessibility bus does not pass this one on; it words the role "button menu".
        state.hasPopup = role() == QAccessible::ButtonMenu;
        return state;
    }

    // A check box or radio button would offer Toggle first, which flips the button base's own `checked` and
    // leaves the choice it stands for alone; Press is the click.
    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeAll(toggleAction());
        if (!names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }

private:
    const AccessibleState* declared() const {
        return qobject_cast<AccessibleState*>(qmlAttachedPropertiesObject<AccessibleState>(item(), false));
    }
};

QAccessibleInterface* accessibleButton(const QString& className, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (className != QLatin1StringView("QQuickAbstractButton") || !item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new AccessibleButton(item);
}

void installAccessibleButton() {
    QAccessible::installFactory(accessibleButton);
}

} // namespace

// Before any interface is made, so that no button keeps one of Qt's.
Q_CONSTRUCTOR_FUNCTION(installAccessibleButton)

AccessibleState::AccessibleState(QObject* control) : QObject(control) {}

AccessibleState* AccessibleState::qmlAttachedProperties(QObject* control) {
    return new AccessibleState(control);
}

void AccessibleState::setRole(QAccessible::Role role) {
    if (m_role == role)
        return;
    // Qt has no event for a changed role: a role is set once, as the control is made.
    m_role = role;
    emit roleChanged();
}

bool AccessibleState::checkable() const {
    return m_checkable || m_role == QAccessible::CheckBox || m_role == QAccessible::RadioButton;
}

void AccessibleState::setCheckable(bool checkable) {
    QAccessible::State changed;
    changed.checkable = true;
    change(m_checkable, checkable, &AccessibleState::checkableChanged, changed);
}

void AccessibleState::setChecked(bool checked) {
    QAccessible::State changed;
    changed.checked = true;
    change(m_checked, checked, &AccessibleState::checkedChanged, changed);
}

void AccessibleState::setExpanded(bool expanded) {
    // The first value makes the control expandable, and is told like a change.
    if (!m_expandable)
        m_expanded = !expanded;
    m_expandable = true;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    change(m_expanded, expanded, &AccessibleState::expandedChanged, changed);
}

QAccessible::State AccessibleState::applied(QAccessible::State state) const {
    state.checkable = checkable();
    state.checked = checkable() && m_checked;
    state.expandable = m_expandable;
    state.expanded = m_expandable && m_expanded;
    state.collapsed = m_expandable && !m_expanded;
    return state;
}

void AccessibleState::change(bool& field, bool value, void (AccessibleState::*notify)(), QAccessible::State changed) {
    if (field == value)
        return;
    field = value;
    emit(this->*notify)();
    if (QAccessible::isActive()) {
        QAccessibleStateChangeEvent event(parent(), changed);
        QAccessible::updateAccessibility(&event);
    }
}
