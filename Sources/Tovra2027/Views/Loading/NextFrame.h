#pragma once

#include <QQuickWindow>

/// Calls `action` once, in the turn after `window` has drawn its next frame: for work that the frame on its way
/// does not show.
template <class Action>
QMetaObject::Connection afterNextFrame(QQuickWindow& window, const QObject& context, Action action) {
    return QObject::connect(&window, &QQuickWindow::afterRendering, &context, std::move(action),
                            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}
