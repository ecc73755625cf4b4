#include "Tovra2027/Platform/ScreenEngine.h"

#include "TovraCore/Platform/Error.h"
#include "TovraCore/Platform/Text.h"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TovraPlugin)

ScreenEngine::ScreenEngine(ColorScheme& colorScheme, const QStringList& preloaded) : m_colorScheme(colorScheme) {
    addImportPath(u"qrc:/qt/qml"_s);
    // They compile on the engine's loader thread while this one opens the fonts; making a window waits for
    // whatever is still loading.
    for (const QString& name : preloaded)
        (new QQmlComponent(this, this))->loadUrl(component(name), QQmlComponent::Asynchronous);
    openFaces();
}

void ScreenEngine::openFaces() {
    // The families and weights that the screens draw with (`Theme::font`). Opening a face reads the system's font
    // list and the face's own tables, which the first text would otherwise wait for.
    static const std::pair<const char*, QFont::Weight> faces[] = {
        {"Noto Sans CJK TC", QFont::Normal},
        {"Noto Sans CJK TC", QFont::Bold},
        {"Noto Serif CJK TC", QFont::Bold},
        {"Quicksand", QFont::Bold},
    };
    for (const auto& [family, weight] : faces) {
        QFont font(QString::fromLatin1(family));
        font.setWeight(weight);
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QFontMetricsF(font).height();
    }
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
