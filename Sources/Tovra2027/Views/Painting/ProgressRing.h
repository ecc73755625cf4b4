#pragma once

#include <QQuickPaintedItem>

/// An arc from the top, clockwise, over a faint track. Even no progress shows a short arc.
class ProgressRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double value MEMBER m_value NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth NOTIFY lookChanged)
    Q_PROPERTY(double size MEMBER m_size NOTIFY lookChanged)

public:
    explicit ProgressRing(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    double m_value = 0;
    QColor m_tint;
    double m_lineWidth = 3;
    double m_size = 0;
};
