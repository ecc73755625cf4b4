/*
 * Paints a rounded gradient panel, with optional ornaments, into an image and wraps that in a
 * scene graph node. painting() gathers what the picture depends on into a Look and returns a
 * function that needs nothing else; node() later turns the finished image into a texture. Sizes in
 * Look are in item units, and its scale turns them into device pixels.
 */
#include "Tovra2027/Views/Theme/NavyBackdrop.h"

#include "Tovra2027/Platform/Shapes.h"
#include "Tovra2027/Platform/Symbols.h"
#include "Tovra2027/Views/Theme/Palette.h"
#include "TovraCore/Platform/Text.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

struct Look {
    QSizeF size;
    double radius;
    bool ornamented;
    double scale;
};

void paintOrnaments(QPainter& painter, const Look& look) {
    // Each is a square moved from the middle of the leading edge.
    const auto square = [&look](double side, double right, double down) {
        // For a height of 400, square(330, 340, -130) starts at 35 - 130 = -95, so the upper part
        // of that circle falls outside the picture.
        return QRectF(right, (look.size.height() - side) / 2 + down, side, side);
    };
    // SourceAtop draws only where the panel is already opaque, which cuts the ornaments off at the
    // rounded corners. The panel must therefore be painted first.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);

    painter.setOpacity(0.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::gold);
    painter.drawEllipse(square(330, 340, -130));

    painter.setOpacity(0.2);
    painter.setPen(Palette::gold);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square(420, 270, -160));

    const QRectF courthouse = square(200, 560, 70);
    // Asks for the symbol in device pixels: 200 units at scale 1.5 make 300, so it is not
    // stretched when drawn.
    const int pixels = qRound(courthouse.width() * look.scale);
    painter.setOpacity(0.045);
    painter.drawImage(courthouse, Symbols::image(u"building.columns.fill"_s, pixels, Qt::white));
}

QImage paint(const Look& look) {
    QImage picture((look.size * look.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(look.scale, look.scale);
    QLinearGradient gradient(0, 0, look.size.width(), look.size.height());
    gradient.setStops({{0, Palette::navyDeep}, {0.5, Palette::navy}, {1, Palette::navySoft}});
    painter.fillPath(Shapes::continuousRectangle(QRectF(QPointF(), look.size), look.radius), gradient);
    if (look.ornamented)
        paintOrnaments(painter, look);
    return picture;
}

} // namespace

NavyBackdrop::NavyBackdrop(QQuickItem* parent) : PictureItem(parent) {
    connect(this, &NavyBackdrop::lookChanged, this, &NavyBackdrop::repaint);
}

PictureItem::Painting NavyBackdrop::painting() const {
    const Look look{size(), m_radius, m_ornamented, window()->effectiveDevicePixelRatio()};
    // Tests the size after rounding to pixels, since a tiny item can be non-empty and still give a
    // picture with none.
    if (!isVisible() || (look.size * look.scale).toSize().isEmpty())
        return {};
    // Captures a copy of the look, so the painting does not read the item when it runs.
    return [look] { return paint(look); };
}

QSGNode* NavyBackdrop::node(const QImage& picture) {
    QSGImageNode* node = createNode(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    // Uses the picture's size, not the item's: a width of 101 at scale 1.5 is painted 152 pixels
    // wide and shown at 152 / 1.5, one picture pixel to each screen pixel.
    node->setRect({QPointF(), QSizeF(picture.size()) / window()->effectiveDevicePixelRatio()});
    node->setSourceRect(picture.rect());
    return node;
}
