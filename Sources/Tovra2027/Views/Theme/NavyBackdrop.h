#pragma once

#include "Tovra2027/Views/Theme/PictureItem.h"

class QPainter;

/// The diagonal navy gradient behind the sidebar and the hero panels, the same in both schemes.
/// It is painted straight into the one picture that the window shows.
class NavyBackdrop : public PictureItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    /// Adds a rising sun and a courthouse, cut off by the rounded edge.
    Q_PROPERTY(bool ornamented MEMBER m_ornamented NOTIFY lookChanged)

public:
    explicit NavyBackdrop(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void paint(QPainter& painter) const;
    void paintOrnaments(QPainter& painter) const;

    double m_radius = 0;
    bool m_ornamented = false;
};
