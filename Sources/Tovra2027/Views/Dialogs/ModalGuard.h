#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Tells whether an open dialog keeps clicks from an item, for the presses that come without a pointer: a
/// dialog's dimmer catches the mouse, but assistive technology presses an item directly.
class ModalGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// True while a dialog that `item` is not part of lies above it.
    Q_INVOKABLE static bool covers(const QQuickItem* item);
};
