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

/// Runs `work` with the session bus on a thread of its own. Qt's bus needs a thread of its own as well, and where none
/// can start, it waits for one for good: without a thread to spare, nothing is run, and the palette alone decides.
template <class Work>
std::future<void> onBusThread(Work work) {
    try {
        return std::async(std::launch::async, [work] { work(QDBusConnection::sessionBus()); });
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

ColorScheme::ColorScheme() : m_isDark(paletteIsDark()) {}

std::future<void> ColorScheme::reachSessionBus() {
    return onBusThread([](const QDBusConnection&) {});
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
    m_connecting = onBusThread([this](const QDBusConnection& bus) {
        QMetaObject::invokeMethod(
            this, [this, bus] { follow(bus); }, Qt::QueuedConnection);
    });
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
