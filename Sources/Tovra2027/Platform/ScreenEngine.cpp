#include "Tovra2027/Platform/ScreenEngine.h"

#include "TovraCore/Platform/Error.h"
#include "TovraCore/Platform/Text.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TovraPlugin)

ScreenEngine::ScreenEngine(ColorScheme& colorScheme, const QStringList& preloaded) : m_colorScheme(colorScheme) {
    addImportPath(u"qrc:/qt/qml"_s);
    for (const QString& name : preloaded)
        new QQmlComponent(this, component(name), this);
    // Asking reads the system's font list now, which the first text would otherwise wait for.
    QFontDatabase::families();
}

void ScreenEngine::prepareProcess() {
#ifdef Q_OS_LINUX
    // It starts several times faster than OpenGL, in less memory, and draws small Chinese text more cleanly.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
}

QUrl ScreenEngine::component(const QString& name) {
    return {u"qrc:/qt/qml/Tovra/%1.qml"_s.arg(name)};
}

std::unique_ptr<QQuickWindow> ScreenEngine::createWindow(const QString& name) {
    QQmlComponent source(this, component(name));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(source.create()));
    if (!window)
        throw Error(source.errorString());
    return window;
}
