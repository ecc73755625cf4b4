#include "Tovra2027/Views/Theme/PictureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

QSGImageNode* PictureItem::createNode(QSGTexture* texture) const {
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(texture);
    // At scale 1.5 an item may begin in the middle of a pixel. The software renderer then moves the picture
    // to the next whole one, while a GPU left to pick the nearest pixel frays its edges.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    node->setFiltering(software ? QSGTexture::Nearest : QSGTexture::Linear);
    return node;
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemVisibleHasChanged)
        update();
}
