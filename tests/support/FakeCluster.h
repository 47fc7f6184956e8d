#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace zuz::test {

// A DX cluster on 127.0.0.1 for the tests: every connection gets the login prompt and,
// once a callsign line has come back, the chunks of the script, each in a write of its
// own; then the cluster closes the connection when told to. It takes new connections
// until destroyed.
class FakeCluster : public QObject {
public:
    QByteArray prompt = "\xFF\xFB\x01login: ";
    QList<QByteArray> script = standardScript();
    bool closeAfterScript = true;
    QList<QByteArray> logins; // the callsign line of each connection, in order
    QByteArray received;      // every byte received, all connections together
    int connections = 0;

    // Listens on `port`, or on a free one.
    explicit FakeCluster(quint16 port = 0)
    {
        m_server.listen(QHostAddress::LocalHost, port);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    // Sends more to the open connection, as a spot arriving later.
    void send(const QByteArray& bytes)
    {
        if (m_open)
            m_open->write(bytes);
    }

    // Ends the open connection from the cluster's side.
    void drop()
    {
        if (m_open)
            m_open->disconnectFromHost();
    }

    // The spots of the standard script in the order sent, as "callsign reference".
    static QStringList standardSpots() { return {"F5XYZ/P FFF-0025", "I5ABC ", "ON4ZZ ONFF-0001"}; }

    // A telnet request, a greeting, an award spot, a malformed spot line, a spot without
    // a reference, a 10 kB line, an award spot split over two writes, then 10 kB without
    // a line end.
    static QList<QByteArray> standardScript()
    {
        return {
            "\xFF\xFD\x18Hello, this is a test cluster\r\n",
            "DX de F4ABC:     14025.0  F5XYZ/P      FFF-0025 CW                    1234Z\r\n",
            "DX de F4ABC:     14O25.0  F5XYZ        FFF-0026                       1235Z\r\n",
            "DX de DL1AA:      7100.0  I5ABC        tnx QSO                        1235Z JN45\r\n",
            QByteArray(10 * 1024, 'x') + "\r\n",
            "DX de ON4XX:      3650.0  ON4ZZ        ONFF-0001 ssb     ",
            "             1236Z\a\a\r\n",
            QByteArray(10 * 1024, 'y'),
        };
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++connections;
            m_open = socket;
            socket->setParent(this);
            socket->write(prompt);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray bytes = socket->readAll();
                received += bytes;
                if (socket->property("loggedIn").toBool() || !bytes.contains('\n'))
                    return;
                socket->setProperty("loggedIn", true);
                logins << withoutTelnetCommands(bytes).trimmed();
                play(socket);
            });
        }
    }

    // The text without the three-byte answers to the cluster's telnet requests.
    static QByteArray withoutTelnetCommands(QByteArray bytes)
    {
        for (qsizetype at = bytes.indexOf('\xFF'); at >= 0; at = bytes.indexOf('\xFF', at))
            bytes.remove(at, 3);
        return bytes;
    }

    void play(QTcpSocket* socket)
    {
        for (const QByteArray& chunk : script) {
            socket->write(chunk);
            socket->flush();
        }
        // Closed at once, a socket that still holds bytes of the client unread (its answer
        // to the telnet request, on its way) is reset rather than closed, and a reset throws
        // away what the client had not read yet: the end of the script. The cluster lets
        // the answer come in first.
        if (closeAfterScript)
            QTimer::singleShot(CloseDelay, socket, [socket] { socket->disconnectFromHost(); });
    }

    static constexpr std::chrono::milliseconds CloseDelay{200};

    QTcpServer m_server;
    QPointer<QTcpSocket> m_open;
};

} // namespace zuz::test
