#include "Tovra2027/Views/Painting/NavyBackdrop.h"

#include "Tovra2027/Platform/Shapes.h"
#include "Tovra2027/Platform/Symbols.h"
#include "Tovra2027/Views/Style/Palette.h"
#include "TovraCore/Platform/Text.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace {

struct Look {
    QSizeF size;
    double radius;
    bool ornamented;
    double scale;
};

Look lookOf(const QQuickItem& item, double radius, bool ornamented) {
    return {item.size(), radius, ornamented, item.window()->effectiveDevicePixelRatio()};
}

/// A square moved from the middle of the leading edge.
QRectF square(const Look& look, double side, double right, double down) {
    return {right, (look.size.height() - side) / 2 + down, side, side};
}

QRectF courthouseSquare(const Look& look) {
    return square(look, 200, 560, 70);
}

/// Painted with the backdrop's other pictures, rather than while the window is drawn.
QImage courthouse(const Look& look) {
    if (!look.ornamented)
        return {};
    return Symbols::image(u"building.columns.fill"_s, qRound(courthouseSquare(look).width() * look.scale), Qt::white);
}

void paintOrnaments(QPainter& painter, const Look& look, const QImage& courthouse) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);

    painter.setOpacity(0.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::gold);
    painter.drawEllipse(square(look, 330, 340, -130));

    painter.setOpacity(0.2);
    painter.setPen(Palette::gold);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square(look, 420, 270, -160));

    painter.setOpacity(0.045);
    painter.drawImage(courthouseSquare(look), courthouse);
}

void paint(QPainter& painter, const Look& look, const QImage& courthouse) {
    QLinearGradient gradient(0, 0, look.size.width(), look.size.height());
    gradient.setStops({{0, Palette::navyDeep}, {0.5, Palette::navy}, {1, Palette::navySoft}});
    const QPainterPath shape = Shapes::continuousRectangle(QRectF(QPointF(), look.size), look.radius);
    // A square one is filled faster as a rectangle, to the same pixels.
    if (look.radius > 0)
        painter.fillPath(shape, gradient);
    else
        painter.fillRect(QRectF(QPointF(), look.size), gradient);
    if (look.ornamented) {
        // In a picture of its own, the composition cuts them to the shape; in the window, only a clip does.
        painter.setClipPath(shape, Qt::IntersectClip);
        paintOrnaments(painter, look, courthouse);
    }
}

QImage picture(const Look& look) {
    QImage picture((look.size * look.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(look.scale, look.scale);
    paint(painter, look, courthouse(look));
    return picture;
}

bool isSoftware(const QQuickWindow& window) {
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

/// Paints the backdrop with the window's own painter, each time the part of the window under it is drawn.
class PaintedBackdrop : public QSGRenderNode {
public:
    PaintedBackdrop(QQuickWindow& window, const Look& look, QImage courthouse)
        : m_window(window), m_look(look), m_courthouse(std::move(courthouse)) {}

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            m_window.rendererInterface()->getResource(&m_window, QSGRendererInterface::PainterResource));
        // The clip first: it is in the window's coordinates.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paint(*painter, m_look, m_courthouse);
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {QPointF(), m_look.size}; }

private:
    QQuickWindow& m_window;
    Look m_look;
    QImage m_courthouse;
};

} // namespace

NavyBackdrop::NavyBackdrop(QQuickItem* parent) : PictureItem(parent) {
    connect(this, &NavyBackdrop::lookChanged, this, &NavyBackdrop::repaint);
}

PictureItem::Painting NavyBackdrop::painting() const {
    const Look look = lookOf(*this, m_radius, m_ornamented);
    if (!isVisible() || (look.size * look.scale).toSize().isEmpty())
        return {};
    // The software renderer paints the backdrop itself, and only its courthouse is a picture.
    if (isSoftware(*window()))
        return [look] { return courthouse(look); };
    return [look] { return picture(look); };
}

QSGNode* NavyBackdrop::node(const QImage& picture) {
    if (isSoftware(*window()))
        return new PaintedBackdrop(*window(), lookOf(*this, m_radius, m_ornamented), picture);
    QSGImageNode* node = createNode(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setRect({QPointF(), QSizeF(picture.size()) / window()->effectiveDevicePixelRatio()});
    node->setSourceRect(picture.rect());
    return node;
}
