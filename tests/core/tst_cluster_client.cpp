// The telnet connection to a cluster, against a fake cluster on 127.0.0.1: the login, the
// lines handed on (malformed and overlong ones included), the drop and the reconnect.

#include "core/cluster/SpotLine.h"
#include "platform/ClusterClient.h"
#include "support/FakeCluster.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuz;
using namespace std::chrono_literals;
using State = ClusterClient::State;

namespace {

cluster::ClusterAddress addressOf(const test::FakeCluster& cluster)
{
    return {"127.0.0.1", cluster.port()};
}

// A port nothing listens on, free for a cluster started later.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The spots among the lines, as "callsign reference".
QStringList spotsIn(const QList<QByteArray>& lines)
{
    QStringList spots;
    for (const QByteArray& line : lines) {
        if (const auto spot = cluster::parseSpot(line.toStdString()))
            spots << QString::fromStdString(spot->callsign + ' ' + spot->reference);
    }
    return spots;
}

struct Received {
    QList<QByteArray> lines;
    QList<State> states;

    explicit Received(ClusterClient& client)
    {
        QObject::connect(&client, &ClusterClient::lineReceived, &client,
                         [this](const QByteArray& line) { lines << line; });
        QObject::connect(&client, &ClusterClient::stateChanged, &client,
                         [this](State state) { states << state; });
    }
};

} // namespace

class ClusterClientTest : public QObject {
    Q_OBJECT

private slots:
    void logsInHandsOnLinesAndReconnectsAfterADrop()
    {
        test::FakeCluster cluster;
        ClusterClient client(50ms);
        Received received(client);
        client.start(addressOf(cluster), "F4ABC/P");

        QTRY_VERIFY(cluster.logins.size() >= 2);
        QCOMPARE(cluster.logins.mid(0, 2), (QList<QByteArray>{"F4ABC/P", "F4ABC/P"}));
        // The cluster's option is refused before the login: WILL ECHO, DONT ECHO.
        QVERIFY(cluster.received.startsWith("\xFF\xFE\x01"));

        // The first connection's spots, the split one whole, the overlong lines dropped.
        QTRY_VERIFY(spotsIn(received.lines).size() >= 4);
        QCOMPARE(spotsIn(received.lines).mid(0, 3), test::FakeCluster::standardSpots());
        for (const QByteArray& line : received.lines)
            QVERIFY2(line.size() < 1024, "an overlong line was handed on");
        QCOMPARE(received.states.mid(0, 4), (QList<State>{State::Connecting, State::Connected,
                                                          State::Waiting, State::Connecting}));
        QVERIFY(!client.lastError().isEmpty());
    }

    void endsAtTheCloseWithoutRetry()
    {
        test::FakeCluster cluster;
        ClusterClient client(0ms);
        Received received(client);
        client.start(addressOf(cluster), "F4ABC");

        QTRY_COMPARE(client.state(), State::Ended);
        QCOMPARE(spotsIn(received.lines), test::FakeCluster::standardSpots());
        QTest::qWait(100);
        QCOMPARE(cluster.connections, 1);
    }

    void retriesUntilTheClusterListens()
    {
        const quint16 port = freePort();
        ClusterClient client(20ms);
        Received received(client);
        client.start({"127.0.0.1", port}, "F4ABC");
        QTRY_VERIFY(received.states.count(State::Waiting) >= 2);
        QVERIFY(!client.lastError().isEmpty());

        test::FakeCluster cluster(port);
        QVERIFY(cluster.isListening());
        cluster.closeAfterScript = false;
        QTRY_COMPARE(client.state(), State::Connected);
        QTRY_COMPARE(spotsIn(received.lines).size(), 3);

        // The telnet request of the script is refused too (DO TTYPE, WONT TTYPE).
        QTRY_VERIFY(cluster.received.contains("\xFF\xFC\x18"));

        // The end of the overlong line the script left open, then a spot arriving later,
        // handed on at once.
        cluster.send("\r\nDX de F4ABC: 14250.0 F5AAA FFF-0001 1300Z\r\n");
        QTRY_COMPARE(spotsIn(received.lines).size(), 4);
        QCOMPARE(spotsIn(received.lines).last(), QStringLiteral("F5AAA FFF-0001"));
    }

    // The prompt answered stays no part of the next line: a spot sent right after the login
    // stands on its own.
    void spotRightAfterTheLogin_isHandedOn()
    {
        test::FakeCluster cluster;
        cluster.script = {"DX de ON4XX: 14025.0 ON4ABC ONFF-0123 CW 1234Z\r\n"};
        cluster.closeAfterScript = false;
        ClusterClient client(20ms);
        Received received(client);
        client.start(addressOf(cluster), "F4ABC");

        QTRY_COMPARE(received.lines.size(), 1);
        QCOMPARE(spotsIn(received.lines), QStringList{"ON4ABC ONFF-0123"});
    }

    void stopEndsTheConnectionForGood()
    {
        test::FakeCluster cluster;
        cluster.closeAfterScript = false;
        ClusterClient client(20ms);
        client.start(addressOf(cluster), "F4ABC");
        QTRY_COMPARE(cluster.logins.size(), 1);
        QTRY_COMPARE(client.state(), State::Connected);

        client.stop();
        QCOMPARE(client.state(), State::Stopped);
        QTest::qWait(200);
        QCOMPARE(cluster.connections, 1);
        QCOMPARE(client.state(), State::Stopped);
    }
};

QTEST_GUILESS_MAIN(ClusterClientTest)
#include "tst_cluster_client.moc"
