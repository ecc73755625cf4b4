#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Finds the labels within a button that show its name, so that the button's name is not read out twice.
class Captions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Hides from assistive technology the texts among `button` and the items beneath it whose words are its
    /// accessible name.
    Q_INVOKABLE static void silence(QQuickItem* button);
};
