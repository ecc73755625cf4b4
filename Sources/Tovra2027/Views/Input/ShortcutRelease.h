#pragma once

#include <QEvent>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Keeps the window's shortcuts working while a read-only `TextEdit`, which claims every key, has the focus.
class ShortcutRelease : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject* target READ target WRITE setTarget REQUIRED)

public:
    QObject* target() const { return m_target; }
    void setTarget(QObject* target) {
        m_target = target;
        if (target)
            target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        event->ignore();
        return true;
    }

private:
    QObject* m_target = nullptr;
};
