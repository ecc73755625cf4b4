#pragma once

#include "Tovra2027/Views/Painting/PictureItem.h"
#include "Tovra2027/Views/Painting/SurfaceStyle.h"

#include <QColor>

/// A filled, outlined and shadowed rectangle with continuous corners; a capsule or a circle when `round`.
/// It stretches one small picture, so any size costs the same and it needs no shaders.
class Surface : public PictureItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor fill MEMBER m_fill NOTIFY styleChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY styleChanged)
    Q_PROPERTY(bool round MEMBER m_round NOTIFY styleChanged)
    Q_PROPERTY(QColor stroke MEMBER m_stroke NOTIFY styleChanged)
    Q_PROPERTY(double strokeWidth MEMBER m_strokeWidth NOTIFY styleChanged)
    Q_PROPERTY(QColor shadow MEMBER m_shadow NOTIFY styleChanged)
    Q_PROPERTY(double shadowRadius MEMBER m_shadowRadius NOTIFY styleChanged)
    Q_PROPERTY(double shadowOffset MEMBER m_shadowOffset NOTIFY styleChanged)

public:
    explicit Surface(QQuickItem* parent = nullptr);

signals:
    void styleChanged();

protected:
    Painting painting() const override;
    QSGNode* node(const QImage& picture) override;

private:
    SurfaceStyle style(QSize size) const;

    QColor m_fill = Qt::transparent;
    double m_radius = 0;
    bool m_round = false;
    QColor m_stroke = Qt::transparent;
    double m_strokeWidth = 0.8;
    QColor m_shadow = Qt::transparent;
    double m_shadowRadius = 0;
    double m_shadowOffset = 0;
};
