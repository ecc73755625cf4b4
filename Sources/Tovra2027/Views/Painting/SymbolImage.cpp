/*
 * Shows a symbol as one textured node, painted at the window's scale and placed in the middle of
 * the item. A change of look updates the implicit size before it asks for a new picture.
 */
#include "Tovra2027/Views/Painting/SymbolImage.h"

#include "Tovra2027/Platform/Symbols.h"

#include <QQuickWindow>
#include <QSGImageNode>

SymbolImage::SymbolImage(QQuickItem* parent) : PictureItem(parent) {
    setImplicitSize(side(), side());
    connect(this, &SymbolImage::lookChanged, this, [this] {
        setImplicitSize(side(), side());
        repaint();
    });
}

PictureItem::Painting SymbolImage::painting() const {
    if (!isVisible() || m_name.isEmpty())
        return {};
    // At the default size of 13 the side is 15, which at scale 1.5 makes 23 pixels.
    const int pixels = qRound(side() * window()->effectiveDevicePixelRatio());
    return [name = m_name, pixels, color = m_color, weight = m_weight] {
        return Symbols::image(name, pixels, color, weight);
    };
}

QSGNode* SymbolImage::node(const QImage& picture) {
    const double scale = window()->effectiveDevicePixelRatio();
    QSGImageNode* node = createNode(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    // The picture's own pixel count sets the size, so it isn't resampled. The integer division
    // keeps the position whole: a side of 15 in a width of 30 starts at 7.
    node->setRect(
        {QPoint(qRound(width() - side()) / 2, qRound(height() - side()) / 2), QSizeF(picture.size()) / scale});
    node->setSourceRect(picture.rect());
    return node;
}
