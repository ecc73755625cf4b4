#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include <future>

/// Whether the desktop is dark. Qt 6.4 cannot tell, so this asks the desktop portal,
/// and goes by the application palette while the portal states no preference.
class ColorScheme : public QObject {
    Q_OBJECT

public:
    ColorScheme();

    /// Starts reaching the session bus on a thread of its own, before anything else, for `followSessionBus` and Qt's
    /// accessibility to find it reached. Where no bus runs, the bus library starts one from a copy of the whole
    /// process: made this early, the copy is small, and the threads that the start runs next do not fault once more
    /// on every page that they write and that it shared. Empty where no thread can start.
    static std::future<void> reachSessionBus();

    /// Reads and watches the portal's setting, without waiting for it.
    void follow(QDBusConnection bus);
    /// The same on the session bus, reached on another thread; the setting is read once this one is free.
    void followSessionBus();

    bool isDark() const { return m_isDark; }
    void setDark(bool dark);

signals:
    void changed();

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    bool m_isDark;
    std::future<void> m_connecting;
};
