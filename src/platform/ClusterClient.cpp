/*
 * Keeps one telnet connection to a cluster alive. After start, incoming bytes are split into lines
 * by the telnet parser, the callsign prompt is answered once, and each line is sent out through
 * lineReceived. A socket error, a connect timeout or a disconnect goes through dropped. With a
 * positive first delay, dropped waits and reconnects, doubling the wait each time up to a cap;
 * with a zero delay the client ends. stop cancels everything, and each state change is signalled
 * through stateChanged.
 */
#include "platform/ClusterClient.h"

#include "core/cluster/ClusterLogin.h"

#include <QCoreApplication>

#include <algorithm>

namespace zuz {

ClusterClient::ClusterClient(std::chrono::milliseconds retryDelay, QObject* parent)
    : QObject(parent)
    , m_socket(this)
    , m_retryTimer(this)
    , m_connectTimer(this)
    , m_firstDelay(retryDelay)
    , m_delay(retryDelay)
{
    m_retryTimer.setSingleShot(true);
    m_connectTimer.setSingleShot(true);
    // Bounds each attempt to ConnectTimeout; its firing is handled by dropped like a socket error.
    m_connectTimer.setInterval(ConnectTimeout);
    connect(&m_retryTimer, &QTimer::timeout, this, &ClusterClient::connectNow);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        // Qt's own text, which its translations carry.
        dropped(QCoreApplication::translate("QAbstractSocket", "Socket operation timed out"));
    });
    connect(&m_socket, &QTcpSocket::connected, this, &ClusterClient::connected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &ClusterClient::readIncoming);
    connect(&m_socket, &QTcpSocket::errorOccurred, this,
            [this] { dropped(m_socket.errorString()); });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { dropped({}); });
}

// The socket's last signals would otherwise reach a client half destroyed.
ClusterClient::~ClusterClient()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

void ClusterClient::start(const cluster::ClusterAddress& address, const std::string& callsign)
{
    // Cancels any running connection or pending retry before the new address is used; the first
    // delay and the last error are also reset.
    stop();
    m_address = address;
    m_callsign = callsign;
    m_delay = m_firstDelay;
    m_lastError.clear();
    connectNow();
}

void ClusterClient::stop()
{
    const bool wasStopped = m_state == State::Stopped;
    m_state = State::Stopped; // before the abort, whose signals must find the client stopped
    m_retryTimer.stop();
    m_connectTimer.stop();
    m_socket.abort();
    if (!wasStopped)
        emit stateChanged(m_state);
}

void ClusterClient::connectNow()
{
    // Every attempt starts with a fresh parser and login state, so nothing from an earlier
    // connection carries over.
    m_telnet = cluster::TelnetLines();
    m_loggedIn = false;
    setState(State::Connecting);
    m_connectTimer.start();
    m_socket.connectToHost(QString::fromStdString(m_address.host), m_address.port);
}

void ClusterClient::connected()
{
    m_connectTimer.stop();
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    m_connectedFor.start();
    setState(State::Connected);
}

void ClusterClient::readIncoming()
{
    // Bytes that arrive after stop or a drop are ignored.
    if (m_state != State::Connected)
        return;
    const QByteArray bytes = m_socket.readAll();
    const auto lines =
        m_telnet.take(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Telnet negotiation replies are written back before any line is handed on.
    if (const std::string replies = m_telnet.takeReplies(); !replies.empty())
        m_socket.write(replies.data(), qint64(replies.size()));
    for (const std::string& line : lines) {
        answerLoginPrompt(line);
        // A receiver of lineReceived may stop the client, and the remaining lines are then
        // discarded.
        if (!handOn(line))
            return;
    }
    // A prompt usually lacks a line end, so the unfinished text is checked too and discarded once
    // answered.
    if (answerLoginPrompt(m_telnet.pending()))
        m_telnet.dropPending();
}

bool ClusterClient::handOn(const std::string& line)
{
    emit lineReceived(QByteArray::fromStdString(line));
    return m_state == State::Connected;
}

// The prompt is answered once per connection; what follows the login is never a prompt.
// True when `text` was the prompt, now answered.
bool ClusterClient::answerLoginPrompt(std::string_view text)
{
    if (m_loggedIn || !cluster::asksForCallsign(text))
        return false;
    m_loggedIn = true;
    m_socket.write(QByteArray::fromStdString(m_callsign + "\r\n"));
    return true;
}

void ClusterClient::dropped(const QString& reason)
{
    // In Waiting, Ended or Stopped, a late signal from the abort or a repeated one does nothing.
    if (m_state != State::Connecting && m_state != State::Connected)
        return;
    if (m_state == State::Connected) {
        // What came with the close is handed on first, the last line even without its end.
        readIncoming();
        const auto last = m_telnet.finish();
        if (m_state != State::Connected || (last && !handOn(*last)))
            return;
        // A connection held for at least StableConnection brings the next wait back to the first
        // delay.
        if (m_connectedFor.elapsed() >= StableConnection.count())
            m_delay = m_firstDelay;
    }
    if (!reason.isEmpty())
        m_lastError = reason;
    // Set before the abort, whose own signals must find the connection handled.
    const bool retry = m_firstDelay.count() > 0;
    m_state = retry ? State::Waiting : State::Ended;
    m_connectTimer.stop();
    m_socket.abort();
    if (retry) {
        m_retryTimer.start(m_delay);
        // With first delay d, successive waits are d, 2d, 4d and so on, capped at d times
        // LongestDelayFactor.
        m_delay = std::min(m_delay * 2, m_firstDelay * LongestDelayFactor);
    }
    emit stateChanged(m_state);
}

void ClusterClient::setState(State state)
{
    // An unchanged state emits nothing, so each reconnect still signals Connecting only once.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace zuz
