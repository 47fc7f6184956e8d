/*
 * Plays the desktop notification service for tests on a private session bus: start launches a
 * dbus-daemon, reads the bus address from its first output line, opens a connection registered
 * under a name unique to this object and, unless told not to, exports the slots at the
 * notifications path and takes the service name. Calls to Notify from a program on that bus are
 * then recorded in order, and click sends ActionInvoked back over the same connection. start must
 * succeed before address, connectClient or click mean anything, and the destructor drops the
 * connection and kills the daemon.
 */
#include "support/FakeNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace test {
namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
constexpr int StartMs = 10000;

} // namespace

// The object's address in the name keeps two fakes alive at once from sharing one named connection
// in Qt's registry.
FakeNotifications::FakeNotifications()
    : m_connectionName(QStringLiteral("zuz-fake-notifications-%1").arg(quintptr(this)))
{
}

FakeNotifications::~FakeNotifications()
{
    // The named connection is dropped before the daemon dies.
    QDBusConnection::disconnectFromBus(m_connectionName);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool FakeNotifications::start(QString& error, bool playTheService)
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(StartMs)) {
        error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return false;
    }
    // Waits until a whole line is buffered, or until StartMs pass with no output; in that case
    // readLine gives nothing and the empty address below reports it.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(StartMs)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        error = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_connectionName);
    // Without the service name, the bus is that of a desktop with no notification service.
    if (!playTheService)
        return true;
    if (!bus.isConnected() || !bus.registerObject(Path, this, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(Service)) {
        error = QStringLiteral("the fake service could not take its name: ") +
                bus.lastError().message();
        return false;
    }
    return true;
}

uint FakeNotifications::Notify(const QString&, uint, const QString&, const QString& summary,
                               const QString& body, const QStringList& actions, const QVariantMap&,
                               int)
{
    // Ids follow the count of notifications recorded: the first is 1, the third 3, so 0 is never
    // returned.
    const uint id = uint(m_shown.size()) + 1;
    m_shown << Shown{id, summary, body, actions};
    return id;
}

QStringList FakeNotifications::GetCapabilities() const
{
    return {QStringLiteral("actions"), QStringLiteral("body")};
}

void FakeNotifications::click(uint id)
{
    // Sent from the notifications path with the service's interface, carrying the id and the
    // "default" action key a click on the body gives.
    QDBusMessage invoked =
        QDBusMessage::createSignal(Path, Service, QStringLiteral("ActionInvoked"));
    invoked << id << QStringLiteral("default");
    QDBusConnection(m_connectionName).send(invoked);
}

} // namespace test
