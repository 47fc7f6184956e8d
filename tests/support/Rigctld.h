#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace zuz::test {

// Hamlib's network daemon rigctld serving its dummy radio on a free port of 127.0.0.1, as
// an operator runs it beside the program. Stopped and started again on the same port, it
// is a radio unplugged and plugged back; `turnDial` changes its frequency from outside.
class Rigctld {
public:
    Rigctld()
        : m_port(freePort())
    {
    }
    ~Rigctld() { stop(); }
    Rigctld(const Rigctld&) = delete;
    Rigctld& operator=(const Rigctld&) = delete;

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // Starts it and waits until it answers a client: it may listen before its radio is open.
    [[nodiscard]] bool start()
    {
        m_process.start(QStringLiteral("rigctld"),
                        {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(m_port)});
        if (!m_process.waitForStarted(5000)) {
            qWarning("rigctld did not start: %s", qPrintable(m_process.errorString()));
            return false;
        }
        return QTest::qWaitFor([this] { return listens() && rigctl({"f"}); }, 10000);
    }

    // Ends it at once, as a pulled cable does.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Tunes the radio through a client of its own, as the operator turns the dial.
    [[nodiscard]] bool turnDial(qint64 hertz, const QString& mode) const
    {
        return rigctl({"F", QString::number(hertz), "M", mode, "0"});
    }

private:
    // Runs Hamlib's command-line client on the daemon; true when every command succeeded.
    bool rigctl(const QStringList& commands) const
    {
        QProcess client;
        client.start(QStringLiteral("rigctl"), QStringList{"-m", "2", "-r", address()} + commands);
        return client.waitForFinished(10000) && client.exitStatus() == QProcess::NormalExit &&
               client.exitCode() == 0;
    }

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }

    bool listens() const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        return socket.waitForConnected(200);
    }

    quint16 m_port;
    QProcess m_process;
};

} // namespace zuz::test
