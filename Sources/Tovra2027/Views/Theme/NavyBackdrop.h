#pragma once

#include <QQuickPaintedItem>

/// The diagonal navy gradient behind the sidebar and the hero panels, the same in both schemes.
class NavyBackdrop : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    /// Adds a rising sun and a courthouse, cut off by the rounded edge.
    Q_PROPERTY(bool ornamented MEMBER m_ornamented NOTIFY lookChanged)

public:
    explicit NavyBackdrop(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void paintOrnaments(QPainter& painter) const;

    double m_radius = 0;
    bool m_ornamented = false;
};
