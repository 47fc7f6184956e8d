#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace test {

// The desktop's notification service, played by the test on a D-Bus session bus of its own
// (a dbus-daemon it starts and ends): it records each notification it is asked to show and
// clicks one on demand, as the operator would.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        uint id;
        QString summary;
        QString body;
        QStringList actions;
    };

    FakeNotifications();
    ~FakeNotifications() override;
    FakeNotifications(const FakeNotifications&) = delete;
    FakeNotifications& operator=(const FakeNotifications&) = delete;

    // Starts the bus and, unless told not to, takes the service's name on it, as a desktop
    // without a notification service would not; on failure `error` says why.
    bool start(QString& error, bool playTheService = true);
    // The address a program is given as DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }
    // A connection of the test's own to the bus, as a program would make.
    QDBusConnection connectClient(const QString& name) const
    {
        return QDBusConnection::connectToBus(m_address, name);
    }

    const QList<Shown>& shown() const { return m_shown; }
    // The operator clicks the body of the notification `id`.
    void click(uint id);

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout);
    QStringList GetCapabilities() const;

private:
    QProcess m_daemon;
    QString m_address;
    QString m_connectionName;
    QList<Shown> m_shown;
};

} // namespace test
