/*
 * Checks that the colour scheme is read from the desktop portal and follows its change signal. The
 * test runs a message bus of its own and joins it twice from one process, as the desktop that
 * answers and as the program that asks, so the user's session plays no part.
 */
#include "Tovra2027/Platform/ColorScheme.h"

#include "TovraCore/Platform/Text.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <gmock/gmock.h>

namespace {

/// A desktop portal that prefers the dark scheme.
class Portal : public QDBusVirtualObject {
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        const QVariantList asked{u"org.freedesktop.appearance"_s, u"color-scheme"_s};
        // 1 stands for a preference for dark. The portal's Read wraps its value in two variants,
        // while the signal further down carries one, so the reader must cope with both.
        const QVariant dark = QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1U))));
        return call.member() == u"Read" && call.arguments() == asked && bus.send(call.createReply(dark));
    }
};

TEST(ColorScheme, ReadsThePortalAndFollowsItsChanges) {
    QProcess daemon;
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--print-address"_s});
    ASSERT_TRUE(daemon.waitForReadyRead());
    const QString address = QString::fromUtf8(daemon.readLine().trimmed());
    Portal portal;
    // Also runs when an assertion ends the test early. The portal is declared before it and so is
    // still alive when its connection closes.
    const auto stop = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus(u"desktop"_s);
        QDBusConnection::disconnectFromBus(u"program"_s);
        daemon.terminate();
        daemon.waitForFinished();
    });

    const QString path = u"/org/freedesktop/portal/desktop"_s;
    QDBusConnection desktop = QDBusConnection::connectToBus(address, u"desktop"_s);
    ASSERT_TRUE(desktop.registerVirtualObject(path, &portal) &&
                desktop.registerService(u"org.freedesktop.portal.Desktop"_s));

    ColorScheme scheme;
    scheme.follow(QDBusConnection::connectToBus(address, u"program"_s));
    // The answer comes through the event loop, which has not run since the question was sent, so
    // the scheme is not dark yet.
    EXPECT_FALSE(scheme.isDark());
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme.isDark(); }));

    auto noPreference = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Settings"_s, u"SettingChanged"_s);
    noPreference.setArguments(
        {u"org.freedesktop.appearance"_s, u"color-scheme"_s, QVariant::fromValue(QDBusVariant(0U))});
    desktop.send(noPreference);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scheme.isDark(); }));
}

} // namespace
