#include "Tovra2027/App/Tovra2027App.h"

#include "Tovra2027/Platform/FontPages.h"
#include "Tovra2027/Platform/WindowPages.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;

Tovra2027App::Tovra2027App(const AppEnvironment& environment, ColorScheme& colorScheme, AppData data)
    : ScreenEngine(colorScheme, {u"MainWindow"_s, u"SectionsView"_s, u"DashboardView"_s}),
      m_model(environment, whenReady(std::move(data))), m_window(createWindow(u"MainWindow"_s)) {
    const auto afterFirstFrame = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
    connect(m_window.get(), &QQuickWindow::frameSwapped, &m_model, &AppModel::autoRefreshIfNeeded, afterFirstFrame);
    // The section with the most parts to compile, so that its first visit waits only for its building. The
    // others' first visits are quick enough, and each section compiled ahead keeps about a third of a megabyte more.
    connect(
        m_window.get(), &QQuickWindow::frameSwapped, this, [this] { preload({u"KnowledgeView"_s}); }, afterFirstFrame);

    // The memory that the first frame is drawn into is made present while the frame is laid out (`WindowPages`).
    connect(
        m_window.get(), &QQuickWindow::afterAnimating, this,
        [this] { m_windowPages = WindowPages::makePresent(*m_window); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    releaseFontPagesWhileStarting();

    // A window left open overnight shows the new day as soon as the user comes back to it.
    connect(m_window.get(), &QWindow::activeChanged, &m_model, &AppModel::announceChange);
}

void Tovra2027App::releaseFontPagesWhileStarting() {
    // Each of the frames that build the first screen draws text of its own, and what one reads of the fonts, the
    // next seldom reads again. So each frame hands back what the ones before it read, once it has laid out its items
    // and before it makes their nodes and draws them: after the first frame is on the screen, not between its
    // drawing and the screen. The screen is whole once the window has been quiet for a moment, a handful of frames
    // in, and what its last frame read goes back then; past the ninth frame, a user who is scrolling already pays for
    // no more releases. The software renderer draws on this thread; another's release would have to fear this one's
    // faces.
    auto* quiet = new QTimer(this);
    quiet->setSingleShot(true);
    quiet->setInterval(500ms);
    const auto releaseBeforeEachFrame = std::make_shared<QMetaObject::Connection>();
    *releaseBeforeEachFrame = connect(
        m_window.get(), &QQuickWindow::beforeFrameBegin, this,
        [this, quiet, releaseBeforeEachFrame, frames = 0]() mutable {
            if (QThread::currentThread() != thread())
                return;
            // The first frame has read nothing yet but its layout, which its drawing reads again.
            if (frames > 0)
                FontPages::release();
            if (++frames == 9)
                disconnect(*releaseBeforeEachFrame);
            quiet->start();
        },
        Qt::DirectConnection);
    connect(quiet, &QTimer::timeout, this, [releaseBeforeEachFrame] {
        if (disconnect(*releaseBeforeEachFrame))
            FontPages::release();
    });
}

AppData Tovra2027App::whenReady(AppData data) {
    if (!data.isReady()) {
        // Time that would go idle: the pages that opening the faces read go back meanwhile (`FontPages`).
        FontPages::release();
    }
    // The engine's loader thread, compiling the first screen meanwhile, needs this thread now and then.
    QTimer poll;
    poll.start(1);
    while (!data.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return data;
}
