/*
 * Keeps at most one built object, through a single routine that drops the old one and then either
 * builds or arranges to be called again. Inline components are built in that call, while a file
 * waits for the polish step, which calls the routine once more with a flag set. A deferred item
 * first waits for a frame. Creation runs in two halves, so that parent, size and signal
 * connections are in place before the object completes.
 */
#include "Tovra2027/Views/Loading/LazyItem.h"

#include "Tovra2027/Views/Loading/NextFrame.h"

#include <QQmlContext>
#include <QSet>

LazyItem::LazyItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &LazyItem::sourceChanged, this, &LazyItem::rebuild);
    connect(this, &LazyItem::propertiesChanged, this, &LazyItem::passOnProperties);
}

void LazyItem::componentComplete() {
    QQuickItem::componentComplete();
    rebuild();
}

void LazyItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Without a window there was no frame to wait for, so the wait begins once the item enters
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
    // Properties assigned while this item is being created already signal changes, so nothing is
    // built until it is complete.
    if (!m_active || (!m_component && m_source.isEmpty()) || !isComponentComplete())
        return;
    if (m_deferred && !m_frameDrawn) {
        // A live connection means that a wait is under way, so several changes before the frame
        // share one wait.
        if (window() && !m_awaitedFrame) {
            m_awaitedFrame = afterNextFrame(*window(), *this, [this] {
                m_frameDrawn = true;
                rebuild();
            });
        }
        return;
    }

    // A new file name comes here twice: the first call finds the flag false and asks for polish,
    // the second finds it true, resets it and builds.
    if (!m_component && !std::exchange(m_polished, false)) {
        // The values of a file's item may change in the same turn as its name: it is built once both have.
        polish();
        return;
    }
    QQmlComponent* built = component();
    m_built = built->beginCreate(m_component ? m_component->creationContext() : qmlContext(this));
    if (!m_built) {
        qWarning("%s", qUtf8Printable(built->errorString()));
        return;
    }
    // Required properties can be given only before the object completes.
    if (!m_component)
        built->setInitialProperties(m_built, m_properties);
    m_built->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(m_built))
        adopt(item);
    passOnSignals(*m_built);
    built->completeCreate();
}

void LazyItem::updatePolish() {
    if (!m_built && m_active && !m_component && !m_source.isEmpty()) {
        m_polished = true;
        rebuild();
    }
}

QQmlComponent* LazyItem::component() {
    if (m_component)
        return m_component;
    // Relative to the file that names it, as a `Loader` reads its source.
    const QUrl source = qmlContext(this)->resolvedUrl(m_source);
    if (!m_file || m_file->url() != source)
        m_file = std::make_unique<QQmlComponent>(qmlEngine(this), source);
    return m_file.get();
}

void LazyItem::passOnSignals(QObject& built) {
    const QMetaObject* type = built.metaObject();
    const QMetaObject* own = metaObject();
    // Those that announce a change of a property are not passed on: the property may be bound to its namesake.
    QSet<int> notifiers;
    for (int index = LazyItem::staticMetaObject.propertyCount(); index < own->propertyCount(); ++index)
        notifiers.insert(own->property(index).notifySignalIndex());
    for (int index = QQuickItem::staticMetaObject.methodCount(); index < type->methodCount(); ++index) {
        const QMetaMethod method = type->method(index);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // An undeclared signal gives -1, which fails the first test below. So do the signals of
        // LazyItem itself, which leaves those added in QML.
        const int ownIndex = own->indexOfSignal(method.methodSignature().constData());
        if (ownIndex >= LazyItem::staticMetaObject.methodCount() && !notifiers.contains(ownIndex))
            connect(&built, method, this, own->method(ownIndex));
    }
}

void LazyItem::passOnProperties() {
    if (m_built && !m_component) {
        for (auto [name, value] : m_properties.asKeyValueRange())
            m_built->setProperty(name.toUtf8().constData(), value);
    }
}

void LazyItem::adopt(QQuickItem* item) {
    const auto passSizeDown = [this, item] { item->setSize(size()); };
    const auto passSizeUp = [this, item] { setImplicitSize(item->implicitWidth(), item->implicitHeight()); };
    connect(this, &QQuickItem::widthChanged, item, passSizeDown);
    connect(this, &QQuickItem::heightChanged, item, passSizeDown);
    connect(item, &QQuickItem::implicitWidthChanged, this, passSizeUp);
    connect(item, &QQuickItem::implicitHeightChanged, this, passSizeUp);
    item->setParentItem(this);
    // Up first: without a size set on it, this item takes its implicit one, which size() then
    // returns for the way down.
    passSizeUp();
    passSizeDown();
}
