#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// Builds its component while `active`, and stands for it in a layout. It takes the place of a `Loader`,
/// which in Qt 6.4 cannot build a component from a file whose components are bound.
class LazyItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool active MEMBER m_active NOTIFY sourceChanged)
    Q_PROPERTY(QQmlComponent* sourceComponent MEMBER m_component NOTIFY sourceChanged)
    /// Builds only after the window has drawn a frame without it: for what lies below the fold, so that the
    /// rest of the screen shows sooner.
    Q_PROPERTY(bool deferred MEMBER m_deferred NOTIFY sourceChanged)

public:
    explicit LazyItem(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void rebuild();
    void adopt(QQuickItem* item);

    bool m_active = false;
    bool m_deferred = false;
    bool m_frameDrawn = false;
    QMetaObject::Connection m_awaitedFrame;
    QQmlComponent* m_component = nullptr;
    QPointer<QObject> m_built;
};
