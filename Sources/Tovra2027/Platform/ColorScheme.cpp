#include "Tovra2027/Platform/ColorScheme.h"

#include "TovraCore/Platform/Text.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr auto portalPath = "/org/freedesktop/portal/desktop"_L1;
constexpr auto settingsInterface = "org.freedesktop.portal.Settings"_L1;
constexpr auto appearance = "org.freedesktop.appearance"_L1;
constexpr auto colorSchemeKey = "color-scheme"_L1;

enum Preference : uint { none, dark, light };

bool paletteIsDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.window().color().lightness() < palette.windowText().color().lightness();
}

} // namespace

ColorScheme::ColorScheme() : m_isDark(paletteIsDark()) {}

std::future<void> ColorScheme::reachSessionBus() {
    try {
        return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // Not on this thread, as in `followSessionBus`.
        return {};
    }
}

void ColorScheme::follow(QDBusConnection bus) {
    qRegisterMetaType<QDBusVariant>();
    bus.connect({}, portalPath, settingsInterface, u"SettingChanged"_s, this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));

    auto read =
        QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s, portalPath, settingsInterface, u"Read"_s);
    read.setArguments({QString(appearance), QString(colorSchemeKey)});
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        if (const QDBusPendingReply<QDBusVariant> reply = *call; reply.isValid())
            settingChanged(appearance, colorSchemeKey, reply.value());
        call->deleteLater();
    });
}

void ColorScheme::followSessionBus() {
    try {
        m_connecting = std::async(std::launch::async, [this] {
            const QDBusConnection bus = QDBusConnection::sessionBus();
            QMetaObject::invokeMethod(
                this, [this, bus] { follow(bus); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // Qt's bus needs a thread of its own as well, and where none can start, it waits for one for good. Without a
        // thread to spare, the palette alone decides.
    }
}

void ColorScheme::setDark(bool dark) {
    if (std::exchange(m_isDark, dark) != dark)
        emit changed();
}

void ColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != appearance || key != colorSchemeKey)
        return;
    // The answer to Read is wrapped once more than the value of the signal.
    QVariant preference = value.variant();
    while (preference.metaType() == QMetaType::fromType<QDBusVariant>())
        preference = preference.value<QDBusVariant>().variant();
    setDark(preference.toUInt() == dark || (preference.toUInt() != light && paletteIsDark()));
}
