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
