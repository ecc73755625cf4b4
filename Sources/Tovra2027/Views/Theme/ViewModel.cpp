/*
 * Binds a view model to the app's model; m_app must be set before start() and update() run.
 */
#include "Tovra2027/Views/Theme/ViewModel.h"

#include "Tovra2027/App/Tovra2027App.h"

void ViewModel::refresh() {
    update();
    emit changed();
}

void ViewModel::classBegin() {
    m_app = &qobject_cast<Tovra2027App*>(qmlEngine(this))->model();
    connect(m_app, &AppModel::changed, this, &ViewModel::refresh);
    start();
    update();
}
