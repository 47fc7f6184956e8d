#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zuz::test {

// A one-file HTTP server on 127.0.0.1 for the tests: it answers every request with the
// status and body it is given, or, when silent, accepts and never answers. A hostile one
// sends its body without Content-Length (its end is then the connection's), or a byte at a
// time at the pace given.
class LocalHttpServer : public QObject {
public:
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";
    bool silent = false;
    bool withoutLength = false;
    int millisecondsPerByte = 0;
    QList<QByteArray> requests; // each request's head, as received

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    QString host() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_pending[socket] += socket->readAll();
                if (!m_pending[socket].contains("\r\n\r\n"))
                    return;
                requests << m_pending.take(socket);
                if (!silent)
                    answer(socket);
            });
        }
    }

    void answer(QTcpSocket* socket)
    {
        const QByteArray length =
            withoutLength ? QByteArray()
                          : "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + "Content-Type: " +
                      contentType + "\r\n" + length + "Connection: close\r\n\r\n");
        if (millisecondsPerByte == 0) {
            socket->write(body);
            socket->disconnectFromHost();
            return;
        }
        auto* pace = new QTimer(socket);
        QObject::connect(
            pace, &QTimer::timeout, socket, [this, socket, pace, sent = qsizetype(0)]() mutable {
                if (sent == body.size() || socket->state() != QAbstractSocket::ConnectedState) {
                    pace->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(body.mid(sent++, 1));
            });
        pace->start(millisecondsPerByte);
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

} // namespace zuz::test
