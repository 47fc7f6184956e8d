#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

namespace zuz::test {

// A one-file HTTP server on 127.0.0.1 for the tests: it answers every request with the
// status and body it is given, or, when silent, accepts and never answers.
class LocalHttpServer : public QObject {
public:
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";
    bool silent = false;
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
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + "Content-Type: " +
                      contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

} // namespace zuz::test
