#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <vector>

/// Holds back the deletion that `item` is later given until its window has drawn the next frame. A screen that a
/// `Loader` replaces is deleted after the frame that shows its successor, which deleting it first would delay.
class LateDeletion : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject* item READ item WRITE setItem NOTIFY itemChanged)

public:
    ~LateDeletion() override;

    QObject* item() const { return m_item; }
    void setItem(QObject* item);

signals:
    void itemChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> m_item;
    /// Where the item was shown: by the time it is to be deleted, it has left the window.
    QPointer<QQuickWindow> m_window;
    /// Those whose deletion waits for a frame.
    std::vector<QPointer<QObject>> m_held;
};
