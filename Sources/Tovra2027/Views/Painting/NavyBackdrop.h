#pragma once

#include "Tovra2027/Views/Painting/PictureItem.h"

/// The diagonal navy gradient behind the sidebar and the hero panels, the same in both schemes.
/// The software renderer has it painted straight into the window wherever the window is drawn anew, since a picture
/// of it would take as much memory as the part of the window that it covers.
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
    Painting painting() const override;
    QSGNode* node(const QImage& picture) override;

private:
    double m_radius = 0;
    bool m_ornamented = false;
};
