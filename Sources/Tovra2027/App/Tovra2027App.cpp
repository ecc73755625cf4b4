#include "Tovra2027/App/Tovra2027App.h"

#include <QCoreApplication>
#include <QTimer>

Tovra2027App::Tovra2027App(const AppEnvironment& environment, ColorScheme& colorScheme, AppData data)
    : ScreenEngine(colorScheme, {u"MainWindow"_s, u"SectionsView"_s, u"DashboardView"_s}),
      m_model(environment, whenReady(std::move(data))), m_window(createWindow(u"MainWindow"_s)) {
    const auto afterFirstFrame = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
    connect(m_window.get(), &QQuickWindow::frameSwapped, &m_model, &AppModel::autoRefreshIfNeeded, afterFirstFrame);
    // The section with the most parts to compile, so that its first visit waits only for its building. The
    // others' first visits are quick enough, and each section compiled ahead keeps about a third of a megabyte more.
    connect(
        m_window.get(), &QQuickWindow::frameSwapped, this, [this] { preload({u"KnowledgeView"_s}); }, afterFirstFrame);

    // A window left open overnight shows the new day as soon as the user comes back to it.
    connect(m_window.get(), &QWindow::activeChanged, &m_model, &AppModel::announceChange);
}

AppData Tovra2027App::whenReady(AppData data) {
    // The engine's loader thread, compiling the first screen meanwhile, needs this thread now and then.
    QTimer poll;
    poll.start(1);
    while (!data.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return data;
}
