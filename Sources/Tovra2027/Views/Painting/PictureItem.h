#pragma once

#include <QImage>
#include <QQuickItem>

#include <functional>

class QSGImageNode;
class QSGTexture;

/// The base of items that show a picture painted at the window's own scale, pixel for pixel.
/// Their nodes are made anew when their size, scale, visibility or look changes. The pictures that a frame needs
/// are painted side by side on other threads while the frame makes its nodes, and on the window's thread only a lone
/// one and those that it comes to before another thread has begun them.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Paints a picture from values taken when it was made, so that it can run on any thread.
    using Painting = std::function<QImage()>;

protected:
    explicit PictureItem(QQuickItem* parent);

    /// Asks for the picture anew before the next frame.
    void repaint();

    /// How to paint what the item shows now; empty when it shows nothing.
    virtual Painting painting() const = 0;
    /// The node that shows `picture`.
    virtual QSGNode* node(const QImage& picture) = 0;

    QSGImageNode* createNode(QSGTexture* texture) const;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class PictureBatch;

    void enlist(QQuickWindow* window);

    bool m_stale = false;
    /// The picture that the batch of its frame paints for it.
    Painting m_painted;
};
