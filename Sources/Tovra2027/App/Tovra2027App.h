#pragma once

#include "Tovra2027/App/AppModel.h"
#include "Tovra2027/Platform/ScreenEngine.h"

/// The one model and the one window. A view model finds the model through the engine that created it.
class Tovra2027App : public ScreenEngine {
    Q_OBJECT

public:
    /// Shows the window. The daily refresh check follows its first frame.
    Tovra2027App(const AppEnvironment& environment, ColorScheme& colorScheme)
        : Tovra2027App(environment, colorScheme, AppData(environment)) {}

    /// The same, with the first screen's components loading while `data` is still being read.
    Tovra2027App(const AppEnvironment& environment, ColorScheme& colorScheme, AppData data);

    AppModel& model() { return m_model; }
    QQuickWindow& window() { return *m_window; }

private:
    /// Hands back the pages of the font files that the first screen has read, as each of its frames begins to draw.
    void releaseFontPagesWhileStarting();

    /// Waits for `data`, serving the engine meanwhile.
    static AppData whenReady(AppData data);

    AppModel m_model;
    std::unique_ptr<QQuickWindow> m_window;
    std::future<void> m_windowPages;
};
