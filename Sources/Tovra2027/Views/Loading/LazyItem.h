#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>

#include <memory>

/// Builds its component while `active`, and stands for it in a layout. It takes the place of a `Loader`,
/// which in Qt 6.4 cannot build a component from a file whose components are bound.
/// Each signal of the built item that it declares too, it passes on.
class LazyItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool active MEMBER m_active NOTIFY sourceChanged)
    Q_PROPERTY(QQmlComponent* sourceComponent MEMBER m_component NOTIFY sourceChanged)
    /// Or a component file, compiled when it is first built: a screen does not wait for the sheets and tabs that
    /// it may never show. What it is built with comes from `properties`.
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY sourceChanged)
    /// The values of the item built from `source`, given again when they change.
    Q_PROPERTY(QVariantMap properties MEMBER m_properties NOTIFY propertiesChanged)
    /// Builds only after the window has drawn a frame without it: for what lies below the fold, so that the
    /// rest of the screen shows sooner.
    Q_PROPERTY(bool deferred MEMBER m_deferred NOTIFY sourceChanged)

public:
    explicit LazyItem(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();
    void propertiesChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void rebuild();
    QQmlComponent* component();
    void adopt(QQuickItem* item);
    void passOnSignals(QObject& built);
    void passOnProperties();

    bool m_active = false;
    bool m_deferred = false;
    bool m_frameDrawn = false;
    bool m_polished = false;
    QMetaObject::Connection m_awaitedFrame;
    QQmlComponent* m_component = nullptr;
    QUrl m_source;
    QVariantMap m_properties;
    /// Made from `m_source`.
    std::unique_ptr<QQmlComponent> m_file;
    QPointer<QObject> m_built;
};
