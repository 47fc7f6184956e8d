#pragma once

#include "core/cluster/ClusterAddress.h"
#include "core/cluster/TelnetLines.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <string>

namespace zuz {

// The telnet connection to a DX cluster: answers the login prompt with the station
// callsign, hands on each line the cluster sends, and after a drop or a failed attempt
// connects again on its own, waiting twice as long after each failure in a row.
class ClusterClient final : public QObject {
    Q_OBJECT

public:
    enum class State {
        Stopped,    // not started, or stopped
        Connecting, // waiting for the cluster to answer
        Connected,
        Waiting, // before the next attempt
        Ended,   // closed or failed, and no new attempt is made
    };
    Q_ENUM(State)

    // The program's first wait before a new attempt; it grows to at most 12 times that.
    static constexpr std::chrono::milliseconds DefaultRetryDelay{5000};
    static constexpr int LongestDelayFactor = 12;
    // How long an attempt may wait for the cluster to accept the connection.
    static constexpr std::chrono::milliseconds ConnectTimeout{20000};
    // A connection that lasted this long was no failure: the wait starts afresh after it.
    static constexpr std::chrono::milliseconds StableConnection{60000};

    // `retryDelay` zero: no new attempt, the client ends at the first drop.
    explicit ClusterClient(std::chrono::milliseconds retryDelay, QObject* parent = nullptr);
    ~ClusterClient() override;

    // Connects to `address` (after closing any connection), logging in as `callsign`.
    void start(const cluster::ClusterAddress& address, const std::string& callsign);
    void stop();

    State state() const { return m_state; }
    const cluster::ClusterAddress& address() const { return m_address; }
    // Why the last connection ended or the last attempt failed, in Qt's words.
    const QString& lastError() const { return m_lastError; }

signals:
    // A line of the cluster, without its line end and telnet commands, as bytes.
    void lineReceived(const QByteArray& line);
    void stateChanged(zuz::ClusterClient::State state);

private:
    void connectNow();
    void connected();
    void readIncoming();
    // Hands on one line; false when the receiver stopped the client meanwhile.
    bool handOn(const std::string& line);
    bool answerLoginPrompt(std::string_view text);
    void dropped(const QString& reason);
    void setState(State state);

    QTcpSocket m_socket;
    QTimer m_retryTimer;
    QTimer m_connectTimer;
    QElapsedTimer m_connectedFor;
    std::chrono::milliseconds m_firstDelay;
    std::chrono::milliseconds m_delay;
    cluster::ClusterAddress m_address;
    std::string m_callsign;
    cluster::TelnetLines m_telnet;
    bool m_loggedIn = false;
    State m_state = State::Stopped;
    QString m_lastError;
};

} // namespace zuz
