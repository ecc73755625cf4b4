#include "Tests/Support/Screens/Screen.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

/// A warning from Qt or QML is a broken binding, a layout loop or a missing picture, so it fails the test.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // These two are about the machine: it has no desktop session, and no window manager to tell the minimum size to.
    if (message.contains(u"XDG_RUNTIME_DIR") || message.contains(u"propagateSizeHints"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << message.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    prepareOffscreen();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
