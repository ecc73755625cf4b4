#pragma once

#include <QPointer>
#include <QQuickItem>

/// Makes a Flickable scroll as on a desktop: by whole steps of the wheel, by the page keys,
/// and to wherever the Tab key takes the focus.
class Scroller : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable REQUIRED)
    Q_PROPERTY(Qt::Orientation orientation MEMBER m_orientation)

public:
    QQuickItem* flickable() const { return m_flickable; }
    void setFlickable(QQuickItem* flickable);

    /// Scrolls just far enough to show `area`, which is in the coordinates of `item`.
    Q_INVOKABLE void reveal(QQuickItem* item, const QRectF& area);
    /// Shows all from `first` down to `last`, or as much of its start as fits, once the next frame is laid out.
    Q_INVOKABLE void revealSpan(QQuickItem* first, QQuickItem* last);
    /// Scrolls by `count` viewports, less a line or two of overlap.
    Q_INVOKABLE void scrollPages(int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isVertical() const { return m_orientation == Qt::Vertical; }
    double viewportLength() const { return isVertical() ? m_flickable->height() : m_flickable->width(); }
    /// Returns whether the content moved.
    bool scrollBy(double distance);
    void watchWindow(QQuickWindow* window);
    void revealKeyboardFocus();

    QPointer<QQuickItem> m_flickable;
    Qt::Orientation m_orientation = Qt::Vertical;
};
