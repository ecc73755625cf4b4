#pragma once

#include <QQuickItem>

/// The text that an input method shows in an editor before it has become part of the editor's text.
class Composition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Makes it part of the text: as the input method would have it, or else as it stands.
    Q_INVOKABLE static void finish(QQuickItem* editor);
};
