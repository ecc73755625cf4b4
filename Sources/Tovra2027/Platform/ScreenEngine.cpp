#include "Tovra2027/Platform/ScreenEngine.h"

#include "TovraCore/Platform/Error.h"
#include "TovraCore/Platform/Text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(TovraPlugin)

ScreenEngine::ScreenEngine(ColorScheme& colorScheme, const QStringList& preloaded) : m_colorScheme(colorScheme) {
    addImportPath(u"qrc:/qt/qml"_s);
    // They compile while this thread opens the fonts; making a window waits for whatever is still loading.
    preload(preloaded);
    openFaces();
}

void ScreenEngine::preload(const QStringList& names) {
    for (const QString& name : names)
        (new QQmlComponent(this, this))->loadUrl(component(name), QQmlComponent::Asynchronous);
}

void ScreenEngine::openFaces() {
    const QString sans = u"Noto Sans CJK TC"_s;
    // Every text is drawn in a font of the theme's, but a label is laid out once before its style comes, and a
    // control resolves a font of its own. In the system's default, both opened a face that nothing is drawn in.
    QFont basic(sans);
    basic.setPixelSize(12);
    basic.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(basic);

    // The families, weights and sizes in which the dashboard and the sidebar are drawn (`Theme::font`). Opening them
    // reads the system's font list and each face's tables, which the first screen's text would otherwise wait for.
    struct Style {
        QStringList families;
        QFont::Weight weight;
        QList<int> sizes;
    };
    const Style styles[] = {
        {{sans}, QFont::Normal, {8, 9, 10, 11, 12, 13, 17}},
        {{sans}, QFont::Bold, {9, 10, 11, 12, 13}},
        {{u"Noto Serif CJK TC"_s}, QFont::Bold, {17, 21, 32, 68}},
        {{u"Quicksand"_s, sans}, QFont::Bold, {9, 25}},
    };
    for (const Style& style : styles) {
        for (const int size : style.sizes) {
            QFont font;
            font.setFamilies(style.families);
            font.setPixelSize(size);
            font.setWeight(style.weight);
            font.setHintingPreference(QFont::PreferVerticalHinting);
            QFontMetricsF(font).horizontalAdvance(u"晨帆 2027"_s);
            // The loader thread needs this one now and then to go on.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

void ScreenEngine::prepareProcess() {
    // Qt's painting splits each fill of a large image among the shared pool's threads and waits for them all, and the
    // pool drops a task whose thread cannot start. Allowed one for each processor, it started eight threads while
    // drawing the first screen, each with a stack and a heap of its own, and the frame came later than with two: a
    // fill of a picture or of the window is a few hundred rows. Kept once made, rather than ended after 30 idle
    // seconds, its threads need not start again later in a session, when a limit on threads or on memory may have
    // been reached.
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
    pool.setExpiryTimeout(-1);
#ifdef Q_OS_LINUX
    // It starts several times faster than OpenGL, in less memory, and draws small Chinese text more cleanly.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
}

bool ScreenEngine::loadModuleLibraries() {
    // Its buttons, scroll bars and stack, its layouts, and the worker scripts that Qt Quick imports. A library that
    // is missing is the loader's to report.
    bool loaded = true;
    for (const QString& name : {u"Qt6QmlWorkerScript"_s, u"Qt6QuickTemplates2"_s, u"Qt6QuickLayouts"_s})
        loaded = QLibrary(name, QT_VERSION_MAJOR).load() && loaded;
    return loaded;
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
