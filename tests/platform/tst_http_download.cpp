// The HTTP download against servers that misbehave, each a local server of the test: one
// that sends a byte now and then, one that sends too much, one that is not there, and
// addresses that are none. Every download ends, and says why it failed.

#include "platform/QtDownloader.h"
#include "support/LocalHttpServer.h"

#include <QTcpServer>
#include <QTest>

#include <chrono>

using namespace zuz;
using namespace std::chrono_literals;
using Failure = HttpResponse::Failure;

Q_DECLARE_METATYPE(HttpResponse::Failure)

class HttpDownloadTest : public QObject {
    Q_OBJECT

private slots:
    // A byte every 200 ms keeps the silence time-out from ever firing; the deadline of the
    // whole download (two minutes in the program, one second here) ends it.
    void slowServer_endsAtTheDeadline()
    {
        test::LocalHttpServer server;
        server.body = QByteArray(1000, 'x');
        server.millisecondsPerByte = 200;
        QtDownloader downloader(500ms, 1s);
        long long received = 0;

        const HttpResponse response = downloader.fetch(
            server.host().toStdString() + "/QOR_ZUZ/Liste_Sites.csv", [&](long long bytes) {
                received = bytes;
                return true;
            });

        QCOMPARE(response.failure, Failure::TimedOut);
        QCOMPARE(response.detail, std::string("1"));
        QVERIFY(!response.completed);
        QVERIFY(response.body.empty());
        QVERIFY(received > 0 && received < 1000);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("address"); // %1: the local server, FREE: a port without one
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<int>("answerStatus");
        QTest::newRow("answer too large")
            << "%1/list" << QByteArray(3000, 'x') << 200 << Failure::TooLarge << 200;
        QTest::newRow("error status")
            << "%1/list" << QByteArray("<html>Not Found</html>") << 404 << Failure::None << 404;
        QTest::newRow("no scheme")
            << "127.0.0.1/list" << QByteArray() << 200 << Failure::BadAddress << 0;
        QTest::newRow("other scheme")
            << "ftp://127.0.0.1/list" << QByteArray() << 200 << Failure::BadAddress << 0;
        QTest::newRow("blank in the host")
            << "http://exa mple.org/list" << QByteArray() << 200 << Failure::BadAddress << 0;
        QTest::newRow("nothing listens")
            << "FREE/list" << QByteArray() << 200 << Failure::Network << 0;
    }

    void failures()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(Failure, failure);
        QFETCH(int, answerStatus);
        test::LocalHttpServer server;
        server.body = body;
        server.status = status;
        quint16 freePort = 0;
        {
            QTcpServer probe; // a port nothing listens on any more
            probe.listen(QHostAddress::LocalHost);
            freePort = probe.serverPort();
        }
        QtDownloader downloader(5s, 10s, 2000);

        const HttpResponse response = downloader.fetch(
            QString(address)
                .replace("FREE", QStringLiteral("http://127.0.0.1:%1").arg(freePort))
                .replace("%1", server.host())
                .toStdString(),
            [](long long) { return true; });

        QCOMPARE(response.failure, failure);
        QCOMPARE(response.status, answerStatus);
        QCOMPARE(response.completed, failure == Failure::None);
        if (failure == Failure::TooLarge)
            QCOMPARE(response.detail, std::string("0")); // megabytes: 2000 bytes is less than one
        if (failure == Failure::Network)
            QVERIFY(!response.detail.empty());
    }
};

QTEST_GUILESS_MAIN(HttpDownloadTest)
#include "tst_http_download.moc"
