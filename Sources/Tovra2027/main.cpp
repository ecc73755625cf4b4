#include "Tovra2027/App/Tovra2027App.h"
#include "Tovra2027/Platform/HeapGrowth.h"
#include "Tovra2027/Platform/InstanceLock.h"
#include "Tovra2027/Platform/Relocations.h"
#include "TovraCore/Platform/Background.h"

#include <QGuiApplication>
#include <QIcon>
#include <QNetworkAccessManager>

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace {

void setIcon() {
    QGuiApplication::setWindowIcon(QPixmap(u":/Tovra2027.svg"_s));
}

int reportSecondCopy(ColorScheme& colorScheme) {
    std::fputs("晨帆 2027 已在執行\n", stderr);
    setIcon();
    ScreenEngine engine(colorScheme);
    const auto notice = engine.createWindow(u"SecondCopyNotice"_s);
    QGuiApplication::exec();
    return EXIT_FAILURE;
}

int run(int argc, char** argv) {
    const auto sessionBus = ColorScheme::reachSessionBus();

    // For the threads that read the font configuration, the study file and the content, the one that parses the
    // study file, the QML loader's and Qt's own two.
    HeapGrowth::prepare(7, std::size_t(8) << 20);

    // Qt reads the system's font configuration when it first needs a font, on this thread. Read on another while
    // Qt connects to the display, it is there by then.
    const auto fontConfiguration = runOnThread([] { FcInit(); });

    // The files and the lock need no display, so the files are being read while Qt connects to one.
    const QString storePath = StudyStore::defaultFileURL();
    const QString contentFolder = ContentRepository::defaultFolder();
    InstanceLock lock(storePath);
    const bool alone = lock.acquire();
    std::future<std::unique_ptr<StudyStore>> store;
    std::future<ContentBootstrap> content;
    if (alone) {
        store = AppData::readStore(storePath, Calendar::current(), Instant::now);
        content = AppData::readContent(contentFolder);
    }

    const QGuiApplication application(argc, argv);
    // On a thread of its own while the QML engine is made, which takes no other library meanwhile. With them in, the
    // loader has read the relocation tables of nearly every library that the program will ever load.
    const auto moduleLibraries = runOnThread([] {
        ScreenEngine::loadModuleLibraries();
        Relocations::release();
    });
    QGuiApplication::setDesktopFileName(u"Tovra2027"_s);
    ColorScheme colorScheme;
    colorScheme.followSessionBus();
    if (!alone)
        return reportSecondCopy(colorScheme);

    // Made on the first fetch: starting Qt's network stack costs the first screen half a megabyte, and most starts
    // of a day fetch nothing.
    std::optional<QNetworkAccessManager> network;
    const AppEnvironment environment{
        .network = [&network]() -> QNetworkAccessManager& { return network ? *network : network.emplace(); },
        .storePath = storePath,
        .contentFolder = contentFolder};
    Tovra2027App app(environment, colorScheme, AppData(std::move(store), std::move(content)));
    // For the task bar, which can wait: painted before the first frame, it would hold that back.
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &app, &setIcon,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    ScreenEngine::prepareProcess();
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
