#pragma once

#include <QImage>
#include <QPainterPath>

/// Drawing that Qt Quick's software renderer has no items for.
namespace Shapes {

/// How far along each edge a continuous corner reaches, in radii.
inline constexpr double cornerReach = 1.35;

/// A rounded rectangle whose corners ease into its edges. Too large a radius gives a capsule.
QPainterPath continuousRectangle(const QRectF& rect, double radius);

/// Blurs an 8-bit mask in place. The blur reaches 1.5 times `radius`, in pixels, beyond an edge.
void blur(QImage& mask, double radius);

} // namespace Shapes
