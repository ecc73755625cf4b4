/*
 * Shows a named symbol centred in the item, with a new node and texture for each update.
 */
#include "Tovra2027/Views/Theme/SymbolImage.h"

#include "Tovra2027/Platform/Symbols.h"

#include <QQuickWindow>
#include <QSGImageNode>

SymbolImage::SymbolImage(QQuickItem* parent) : PictureItem(parent) {
    setImplicitSize(side(), side());
    // A new look may alter side(), so the implicit size is set again before the repaint.
    connect(this, &SymbolImage::lookChanged, this, [this] {
        setImplicitSize(side(), side());
        update();
    });
}

QSGNode* SymbolImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (!isVisible() || m_name.isEmpty())
        return nullptr;

    const double scale = window()->effectiveDevicePixelRatio();
    const QImage picture = Symbols::image(m_name, qRound(side() * scale), m_color, m_weight);
    QSGImageNode* node = createNode(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    // The offset is a whole number: 5 units of spare width give 5 / 2 = 2.
    node->setRect(
        {QPoint(qRound(width() - side()) / 2, qRound(height() - side()) / 2), QSizeF(picture.size()) / scale});
    node->setSourceRect(picture.rect());
    return node;
}
