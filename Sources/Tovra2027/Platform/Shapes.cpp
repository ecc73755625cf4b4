#include "Tovra2027/Platform/Shapes.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

namespace Shapes {

namespace {

/// Replaces each of `count` bytes, `stride` apart, by the mean of those within `reach` of it.
void boxBlur(uchar* bytes, int count, qsizetype stride, int reach, std::vector<int>& sums) {
    sums.assign(count + 1, 0);
    for (int index = 0; index < count; ++index)
        sums[index + 1] = sums[index] + bytes[index * stride];
    const float share = 1.0F / static_cast<float>(2 * reach + 1);
    for (int index = 0; index < count; ++index) {
        const int sum = sums[std::min(index + reach + 1, count)] - sums[std::max(index - reach, 0)];
        bytes[index * stride] = static_cast<uchar>(static_cast<float>(sum + reach) * share);
    }
}

} // namespace

QPainterPath continuousRectangle(const QRectF& rect, double radius) {
    const double half = std::min(rect.width(), rect.height()) / 2;
    radius = std::clamp(radius, 0.0, std::max(half, 0.0));
    const double reach = std::min(radius * cornerReach, half);
    // With its handles this far from the corner, the curve passes through the middle of the circular arc.
    const double handle = (8 * radius * (1 - 1 / std::numbers::sqrt2) - reach) / 3;

    const std::array corners{rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()};
    QPainterPath path(rect.topLeft() + QPointF(reach, 0));
    QPointF heading(1, 0);
    for (const QPointF& corner : corners) {
        const QPointF turned(-heading.y(), heading.x());
        path.lineTo(corner - heading * reach);
        path.cubicTo(corner - heading * handle, corner + turned * handle, corner + turned * reach);
        heading = turned;
    }
    path.closeSubpath();
    return path;
}

void blur(QImage& mask, double radius) {
    // Three box blurs are as good as a Gaussian one.
    const int reach = std::max(qRound(radius / 2), 1);
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < mask.height(); ++y)
            boxBlur(mask.scanLine(y), mask.width(), 1, reach, sums);
        for (int x = 0; x < mask.width(); ++x)
            boxBlur(mask.bits() + x, mask.height(), mask.bytesPerLine(), reach, sums);
    }
}

} // namespace Shapes
