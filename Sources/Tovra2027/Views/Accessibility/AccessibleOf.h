#pragma once

#include <QQuickItem>

/// The `Accessible` properties of `item`, if it has any: an object of Qt's own, reached through its properties.
inline QObject* accessibleOf(const QQuickItem& item) {
    for (QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}
