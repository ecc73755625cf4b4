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

public:
    explicit LazyItem(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();

protected:
    void componentComplete() override;

private:
    void rebuild();
    void adopt(QQuickItem* item);

    bool m_active = false;
    QQmlComponent* m_component = nullptr;
    QPointer<QObject> m_built;
};
