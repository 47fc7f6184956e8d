/*
 * Starts a private D-Bus session daemon in a session and process group of its own, reads the bus
 * address it prints, and later ends that whole group. start records the daemon's pid as the group
 * id; stop signals the group through that id, and the destructor calls stop.
 */
#include "e2e/AccessibilityBus.h"

#include "e2e/XSession.h"

#include <QElapsedTimer>

#include <csignal>
#include <unistd.h>

namespace test {
namespace {

constexpr int StartTimeoutMs = 15000;
constexpr int StopTimeoutMs = 3000;

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    stop();
}

bool AccessibilityBus::start(const QProcessEnvironment& environment, QString& error)
{
    m_daemon.setProcessEnvironment(environment);
    // setsid in the child makes the daemon the leader of a new process group whose id equals its
    // pid, which m_group relies on.
    m_daemon.setChildProcessModifier([] { ::setsid(); });
    // --print-address=1 writes the address, ended by a newline, to standard output; --nofork keeps
    // the daemon itself as the QProcess child.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(StartTimeoutMs)) {
        error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return false;
    }
    m_group = m_daemon.processId();
    QByteArray printed;
    const bool ready = pollUntil(
        [&] {
            m_daemon.waitForReadyRead(50);
            printed += m_daemon.readAllStandardOutput();
            return printed.contains('\n') || m_daemon.state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
    // The daemon may exit before any newline, so a finished poll alone does not prove an address
    // arrived.
    if (!ready || !printed.contains('\n')) {
        error = QStringLiteral("dbus-daemon gave no address: ") +
                QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return false;
    }
    m_address = QString::fromLocal8Bit(printed.left(printed.indexOf('\n')).trimmed());
    return true;
}

void AccessibilityBus::stop()
{
    if (m_group <= 0)
        return;
    // The launcher of the accessibility bus, its own daemon and the registry are in the
    // group; a process that does not end on the request is killed.
    ::kill(pid_t(-m_group), SIGTERM);
    if (!m_daemon.waitForFinished(StopTimeoutMs))
        m_daemon.kill();
    QElapsedTimer clock;
    clock.start();
    // Signal 0 only asks whether any process of the group is left; it is polled every 20 ms for up
    // to StopTimeoutMs before the final SIGKILL.
    while (::kill(pid_t(-m_group), 0) == 0 && clock.elapsed() < StopTimeoutMs)
        ::usleep(20000);
    ::kill(pid_t(-m_group), SIGKILL);
    m_daemon.waitForFinished(StopTimeoutMs);
    // With the group reset, a second stop, such as the destructor's, returns at once.
    m_group = 0;
}

} // namespace test
