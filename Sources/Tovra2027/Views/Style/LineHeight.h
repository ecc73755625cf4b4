#pragma once

#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

/// Gives a `TextEdit` the fixed line height that it has no property for, also after its text is replaced or pasted.
class LineHeight : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument REQUIRED)
    Q_PROPERTY(double pixels MEMBER m_pixels WRITE setPixels)

public:
    QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);
    void setPixels(double pixels);

private:
    void apply();

    QPointer<QQuickTextDocument> m_document;
    double m_pixels = 0;
};
