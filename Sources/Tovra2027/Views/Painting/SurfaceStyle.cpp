/*
 * Paints a rounded shape with its shadow, fill and outline, in that order, into a transparent
 * image with room for the shadow around it. `margin()` and `cornerSize()` give the measures in
 * logical pixels by which callers place and cut that image, and `picture()` puts a cache in front
 * of the painting.
 */
#include "Tovra2027/Views/Painting/SurfaceStyle.h"

#include "Tovra2027/Platform/PictureCache.h"
#include "Tovra2027/Platform/Shapes.h"

#include <QDataStream>
#include <QPainter>
#include <QtMath>

namespace {

void paintShadow(QImage& image, const SurfaceStyle& style, const QRectF& shape, double scale) {
    // A new image holds undefined pixels, so the mask is cleared before the shape is drawn into
    // it.
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::continuousRectangle(shape.translated(0, style.shadowOffset * scale), style.radius * scale),
                     Qt::black);
    // The painter must let go of the mask before the blur rewrites its pixels.
    painter.end();
    Shapes::blur(mask, style.shadowRadius * scale);

    // The whole image takes the shadow's colour, then keeps it only as far as the blurred mask is
    // opaque. This overwrites what was there, so the shadow has to come before the fill.
    image.fill(style.shadow);
    painter.begin(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}

QImage paint(const SurfaceStyle& style, QSize size, double scale) {
    const int margin = qRound(style.margin() * scale);
    const QRectF shape(QPoint(margin, margin), size * scale);
    QImage image(size * scale + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (margin > 0)
        paintShadow(image, style, shape, scale);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = Shapes::continuousRectangle(shape, style.radius * scale);
    painter.fillPath(outline, style.fill);
    if (style.stroke.alpha() > 0) {
        // Just inside the edge: astride it, a hairline would smear over two rows of pixels.
        const double width = style.strokeWidth * scale;
        // Two outlines in one path, under its default odd-even rule, fill only the ring between
        // them. A stroke of 0.8 at scale 1.5 gives a ring 1.2 pixels wide, and the inner radius
        // shrinks by as much to keep the width even round the corners.
        QPainterPath band = outline;
        band.addPath(
            Shapes::continuousRectangle(shape.adjusted(width, width, -width, -width), style.radius * scale - width));
        painter.fillPath(band, style.stroke);
    }
    painter.end();
    return image;
}

} // namespace

// A shadow radius of 11 with an offset of 4 gives 20.5, rounded up to 22, which is 33 pixels at
// scale 1.5. Without a visible shadow there is no margin.
int SurfaceStyle::margin() const {
    // Even, so that it is a whole number of pixels at scale 1.5 too.
    return shadow.alpha() > 0 ? 2 * qCeil((1.5 * shadowRadius + std::abs(shadowOffset)) / 2) : 0;
}

// Both terms are even, so the cut between corner and middle also falls on a whole pixel at scale
// 1.5.
int SurfaceStyle::cornerSize() const {
    return 2 * qCeil((radius * Shapes::cornerReach + strokeWidth) / 2) + margin();
}

QImage SurfaceStyle::picture(QSize size, double scale) const {
    static PictureCache<QByteArray> pictures(8 << 20);
    QByteArray key;
    QDataStream stream(&key, QDataStream::WriteOnly);
    // Each field that affects the look must be in the key, along with size and scale; one left out
    // would let different looks share a picture.
    stream << fill << radius << stroke << strokeWidth << shadow << shadowRadius << shadowOffset << size << scale;
    return pictures.get(key, [&] { return paint(*this, size, scale); });
}
