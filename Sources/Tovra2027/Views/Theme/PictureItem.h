#pragma once

#include <QQuickItem>

class QSGImageNode;
class QSGTexture;

/// The base of items that show a picture painted at the window's own scale, pixel for pixel.
/// Their nodes are made anew when their size, scale or visibility changes.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit PictureItem(QQuickItem* parent);

    QSGImageNode* createNode(QSGTexture* texture) const;

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};
