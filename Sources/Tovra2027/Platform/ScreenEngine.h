#pragma once

#include "Tovra2027/Platform/ColorScheme.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

/// Runs the program's QML. The theme finds the colour scheme through it.
class ScreenEngine : public QQmlEngine {
    Q_OBJECT

public:
    /// Loads the components `preloaded` at once, without building any of them.
    explicit ScreenEngine(ColorScheme& colorScheme, const QStringList& preloaded = {});

    /// To be called once before the `QGuiApplication` is made.
    static void prepareProcess();

    /// Loads the libraries of the QML modules that the first screen imports besides Qt Quick's own, for any thread to
    /// call before the engine is made: the engine's loader thread then finds them loaded. Answers whether all loaded.
    static bool loadModuleLibraries();

    /// Compiles the components `names` on the engine's loader thread, without building any of them, so that
    /// building one later does not wait for its compilation.
    void preload(const QStringList& names);

    /// The address of the component in `name`.qml.
    static QUrl component(const QString& name);

    /// Builds and shows a window component. Throws `Error` when a Qt module that it needs is not installed.
    std::unique_ptr<QQuickWindow> createWindow(const QString& name);

    ColorScheme& colorScheme() const { return m_colorScheme; }

private:
    static void openFaces();

    ColorScheme& m_colorScheme;
};
