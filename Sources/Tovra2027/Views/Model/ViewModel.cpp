#include "Tovra2027/Views/Model/ViewModel.h"

#include "Tovra2027/App/Tovra2027App.h"

#include <QQuickItem>

void ViewModel::refresh() {
    update();
    emit changed();
}

void ViewModel::classBegin() {
    m_app = &qobject_cast<Tovra2027App*>(qmlEngine(this))->model();
    connect(m_app, &AppModel::changed, this, [this] {
        // A screen that has just been taken away waits only to be deleted.
        if (const auto* screen = qobject_cast<QQuickItem*>(parent()); !screen || screen->window())
            refresh();
    });
    start();
    update();
}
