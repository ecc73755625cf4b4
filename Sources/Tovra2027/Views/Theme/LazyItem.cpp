/*
 * Creates the component's object once the item is active, complete and, if deferred, past a drawn
 * frame. Every change of a property leads to rebuild(), which drops the old object first and
 * returns early while a condition is unmet. adopt() then ties the sizes of both items together.
 */
#include "Tovra2027/Views/Theme/LazyItem.h"

#include "Tovra2027/Views/Theme/NextFrame.h"

LazyItem::LazyItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &LazyItem::sourceChanged, this, &LazyItem::rebuild);
}

void LazyItem::componentComplete() {
    QQuickItem::componentComplete();
    rebuild();
}

void LazyItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A deferred item without a window has no frame to wait for, so it tries again on entering
    // one.
    if (change == ItemSceneChange && m_deferred && !m_built)
        rebuild();
}

void LazyItem::rebuild() {
    if (QObject* old = std::exchange(m_built, nullptr)) {
        // Not deleted at once: its own click may be what took it away.
        old->disconnect(this);
        old->setProperty("visible", false);
        old->deleteLater();
        setImplicitSize(0, 0);
    }
    if (!m_active || !m_component || !isComponentComplete())
        return;
    if (m_deferred && !m_frameDrawn) {
        if (window() && !m_awaitedFrame) {
            m_awaitedFrame = afterNextFrame(*window(), *this, [this] {
                m_frameDrawn = true;
                rebuild();
            });
        }
        return;
    }

    // Created in two steps, so that parent and size are set before the object completes.
    m_built = m_component->beginCreate(m_component->creationContext());
    if (!m_built) {
        qWarning("%s", qUtf8Printable(m_component->errorString()));
        return;
    }
    m_built->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(m_built))
        adopt(item);
    m_component->completeCreate();
}

void LazyItem::adopt(QQuickItem* item) {
    // The actual size goes down to the child, the implicit size comes up from it.
    const auto passSizeDown = [this, item] { item->setSize(size()); };
    const auto passSizeUp = [this, item] { setImplicitSize(item->implicitWidth(), item->implicitHeight()); };
    connect(this, &QQuickItem::widthChanged, item, passSizeDown);
    connect(this, &QQuickItem::heightChanged, item, passSizeDown);
    connect(item, &QQuickItem::implicitWidthChanged, this, passSizeUp);
    connect(item, &QQuickItem::implicitHeightChanged, this, passSizeUp);
    item->setParentItem(this);
    passSizeUp();
    passSizeDown();
}
