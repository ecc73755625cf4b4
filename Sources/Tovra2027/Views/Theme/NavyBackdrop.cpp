#include "Tovra2027/Views/Theme/NavyBackdrop.h"

#include "Tovra2027/Platform/Shapes.h"
#include "Tovra2027/Platform/Symbols.h"
#include "Tovra2027/Views/Theme/Palette.h"
#include "TovraCore/Platform/Text.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

NavyBackdrop::NavyBackdrop(QQuickItem* parent) : PictureItem(parent) {
    connect(this, &NavyBackdrop::lookChanged, this, &QQuickItem::update);
}

QSGNode* NavyBackdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    const double scale = window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * scale).toSize();
    if (!isVisible() || pixels.isEmpty())
        return nullptr;

    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();

    QSGImageNode* node = createNode(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setRect({QPointF(), QSizeF(pixels) / scale});
    node->setSourceRect(picture.rect());
    return node;
}

void NavyBackdrop::paint(QPainter& painter) const {
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setStops({{0, Palette::navyDeep}, {0.5, Palette::navy}, {1, Palette::navySoft}});
    painter.fillPath(Shapes::continuousRectangle(boundingRect(), m_radius), gradient);
    if (m_ornamented)
        paintOrnaments(painter);
}

void NavyBackdrop::paintOrnaments(QPainter& painter) const {
    // Each is a square moved from the middle of the leading edge.
    const auto square = [this](double side, double right, double down) {
        return QRectF(right, (height() - side) / 2 + down, side, side);
    };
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
    const int pixels = qRound(courthouse.width() * window()->effectiveDevicePixelRatio());
    painter.setOpacity(0.045);
    painter.drawImage(courthouse, Symbols::image(u"building.columns.fill"_s, pixels, Qt::white));
}
