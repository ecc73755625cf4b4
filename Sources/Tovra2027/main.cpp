#include "Tovra2027/App/Tovra2027App.h"
#include "Tovra2027/Platform/InstanceLock.h"

#include <QGuiApplication>
#include <QIcon>
#include <QNetworkAccessManager>

#include <cstdio>

namespace {

int reportSecondCopy(ColorScheme& colorScheme) {
    std::fputs("晨帆 2027 已在執行\n", stderr);
    ScreenEngine engine(colorScheme);
    const auto notice = engine.createWindow(u"SecondCopyNotice"_s);
    QGuiApplication::exec();
    return EXIT_FAILURE;
}

int run() {
    ColorScheme colorScheme;
    // Reaching the bus can take a while, and the window is made meanwhile.
    colorScheme.followSessionBus();

    const QString storePath = StudyStore::defaultFileURL();
    InstanceLock lock(storePath);
    if (!lock.acquire())
        return reportSecondCopy(colorScheme);

    QNetworkAccessManager network;
    const Tovra2027App app({.network = network, .storePath = storePath}, colorScheme);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    ScreenEngine::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(u"Tovra2027"_s);
    QGuiApplication::setWindowIcon(QPixmap(u":/Tovra2027.svg"_s));
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
