#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The role and states that a control tells assistive technology, where Qt 6.4's `Accessible` cannot keep them:
/// the button base sets its own role and unchecks itself as it completes while accessibility is active, and
/// there is no expanded state. Read by the accessible interface of every button (see AccessibleState.cpp), which
/// also tells a disabled button as disabled.
///
///     AccessibleState.role: Accessible.CheckBox
///     AccessibleState.checked: isDone
class AccessibleState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleState is an attached property.")
    QML_ATTACHED(AccessibleState)
    /// `NoRole` leaves the role to `Accessible.role`.
    Q_PROPERTY(QAccessible::Role role READ role WRITE setRole NOTIFY roleChanged FINAL)
    /// Implied by the check box and radio button roles.
    Q_PROPERTY(bool checkable READ checkable WRITE setCheckable NOTIFY checkableChanged FINAL)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged FINAL)
    /// Once set, the control is expandable, and expanded or collapsed.
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged FINAL)

public:
    explicit AccessibleState(QObject* control);
    static AccessibleState* qmlAttachedProperties(QObject* control);

    QAccessible::Role role() const { return m_role; }
    void setRole(QAccessible::Role role);
    bool checkable() const;
    void setCheckable(bool checkable);
    bool checked() const { return m_checked; }
    void setChecked(bool checked);
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    /// `state` with the states set here.
    QAccessible::State applied(QAccessible::State state) const;

signals:
    void roleChanged();
    void checkableChanged();
    void checkedChanged();
    void expandedChanged();

private:
    /// Sets `field` to `value`, and tells of a change to Qt Quick and to assistive technology.
    void change(bool& field, bool value, void (AccessibleState::*notify)(), QAccessible::State changed);

    QAccessible::Role m_role = QAccessible::NoRole;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_expandable = false;
    bool m_expanded = false;
};
