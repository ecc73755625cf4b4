/*
 * Paints a reduced picture of the surface and lays it out as textured patches: one along a side
 * that is painted whole, three along a side that is stretched. `painting()` takes the look, size
 * and scale on the item, and its result can then run elsewhere; `node()` later works out the same
 * values again to cut the picture up. Both rely on `paintedLength()`, so the picture's size and
 * the patches' cuts agree only while the two derive the style, size and scale in the same way.
 */
#include "Tovra2027/Views/Painting/Surface.h"

#include "Tovra2027/Views/Painting/SurfaceStyle.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// A stretch along one axis: where it lies in the item, and where in the picture.
struct Band {
    // The item's side is in logical pixels and may be fractional; the picture's side is in whole
    // pixels of the image.
    double start, length;
    int sourceStart, sourceLength;
};

/// The length at which a side is painted: its own when short, otherwise just its two corners and a seam.
int paintedLength(int length, const SurfaceStyle& style) {
    // The two extra logical pixels are the seam. With a corner size of 16, a side of 200 is
    // painted as 34, while one of 100 is painted whole, being within 128.
    const int corners = 2 * style.cornerSize() + 2;
    return length <= std::max(corners, 128) ? length : corners;
}

QVarLengthArray<Band, 3> bands(int length, int pictureLength, const SurfaceStyle& style, double scale) {
    const double margin = style.margin();
    if (paintedLength(length, style) == length)
        return {{-margin, pictureLength / scale, 0, pictureLength}};

    // With a margin of 4, a corner size of 16 and scale 1.5, a side of 200 has a picture of 63
    // pixels. The cut is at pixel 30, or 20 logical, which gives bands at -4, 16 and 184 with
    // lengths 20, 168 and 20. The middle one stretches the single pixel 30, and the last reads
    // pixels 33 to 63.
    const int sourceEnd = qRound((margin + style.cornerSize()) * scale);
    const double end = sourceEnd / scale;
    return {{-margin, end, 0, sourceEnd},
            {end - margin, length + 2 * (margin - end), sourceEnd, 1},
            {length + margin - end, end, pictureLength - sourceEnd, sourceEnd}};
}

} // namespace

Surface::Surface(QQuickItem* parent) : PictureItem(parent) {
    connect(this, &Surface::styleChanged, this, &Surface::repaint);
}

SurfaceStyle Surface::style(QSize size) const {
    // Taken from the item's full size, not the painted one, so a capsule of 300 by 40 has a radius
    // of 20.
    const double radius = m_round ? std::min(size.width(), size.height()) / 2.0 : m_radius;
    return {m_fill, radius, m_stroke, m_strokeWidth, m_shadow, m_shadowRadius, m_shadowOffset};
}

PictureItem::Painting Surface::painting() const {
    const QSize size = this->size().toSize();
    if (!isVisible() || size.isEmpty() || m_fill.alpha() + m_stroke.alpha() + m_shadow.alpha() == 0)
        return {};
    // Everything is captured by value, as the item must not be read from another thread.
    return [style = style(size), size, scale = window()->effectiveDevicePixelRatio()] {
        return style.picture({paintedLength(size.width(), style), paintedLength(size.height(), style)}, scale);
    };
}

QSGNode* Surface::node(const QImage& picture) {
    const QSize size = this->size().toSize();
    const SurfaceStyle style = this->style(size);
    const double scale = window()->effectiveDevicePixelRatio();

    auto* root = new QSGNode;
    QSGTexture* texture = window()->createTextureFromImage(picture);
    for (const Band& row : bands(size.height(), picture.height(), style, scale)) {
        for (const Band& column : bands(size.width(), picture.width(), style, scale)) {
            QSGImageNode* patch = createNode(texture);
            // The patches share one texture and exactly one may own it, or it would be deleted
            // twice or leak. The count is zero only before the first patch is appended, so this
            // must come before `appendChildNode`.
            patch->setOwnsTexture(root->childCount() == 0);
            patch->setRect(column.start, row.start, column.length, row.length);
            patch->setSourceRect(column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength);
            root->appendChildNode(patch);
        }
    }
    return root;
}
