// Desktop notifications through the freedesktop service on D-Bus, against a service the test
// plays on a bus of its own: what is asked of the service, the click that comes back, and
// nothing failing without a bus or without a service.

#include "platform/DBusNotifier.h"
#include "support/FakeNotifications.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuz;

class DesktopNotifierTest : public QObject {
    Q_OBJECT

private slots:
    void notification_isShownAndItsClickComesBack()
    {
        test::FakeNotifications service;
        QString error;
        QVERIFY2(service.start(error), qPrintable(error));
        DBusNotifier notifier(nullptr, service.connectClient(QStringLiteral("program")));
        QSignalSpy activated(&notifier, &Notifier::activated);

        notifier.notify(QStringLiteral("Nouveau site : FFF-0025"),
                        QString::fromUtf8("F5XYZ sur 14025.0 kHz (14 Mhz) — Marais"),
                        QStringLiteral("F5XYZ\tFFF-0025\t14 Mhz"));
        notifier.notify(QStringLiteral("Nouveau site : ONFF-0001"), QStringLiteral("ON4ZZ"),
                        QStringLiteral("ON4ZZ\tONFF-0001\t3.5 Mhz"));
        QTRY_COMPARE(service.shown().size(), 2);
        const auto& first = service.shown().constFirst();
        QCOMPARE(first.summary, QStringLiteral("Nouveau site : FFF-0025"));
        QCOMPARE(first.body, QString::fromUtf8("F5XYZ sur 14025.0 kHz (14 Mhz) — Marais"));
        QCOMPARE(first.actions, (QStringList{"default", "Nouveau site : FFF-0025"}));

        // Each click names its own spot; the ids are known once the service has answered.
        QTest::qWait(100);
        service.click(service.shown().at(1).id);
        QTRY_COMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("ON4ZZ\tONFF-0001\t3.5 Mhz"));
        service.click(first.id);
        QTRY_COMPARE(activated.size(), 2);
        QCOMPARE(activated.at(1).at(0).toString(), QStringLiteral("F5XYZ\tFFF-0025\t14 Mhz"));
        // A notification the program never made says nothing.
        service.click(99);
        QTest::qWait(200);
        QCOMPARE(activated.size(), 2);
    }

    // A desktop without a notification service, or without a bus at all: the call goes
    // nowhere, without an error, a wait or a signal.
    void noServiceOrNoBus_failsNothing_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("bus without the service") << true;
        QTest::newRow("no bus") << false;
    }

    void noServiceOrNoBus_failsNothing()
    {
        QFETCH(bool, bus);
        test::FakeNotifications daemon;
        QString error;
        QVERIFY2(daemon.start(error, false), qPrintable(error));
        const QDBusConnection connection =
            bus ? daemon.connectClient(QStringLiteral("without-service"))
                : QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                QStringLiteral("without-bus"));
        QCOMPARE(connection.isConnected(), bus);
        DBusNotifier notifier(nullptr, connection);
        QSignalSpy activated(&notifier, &Notifier::activated);
        QElapsedTimer timer;
        timer.start();
        notifier.notify(QStringLiteral("Nouveau site : FFF-0025"), QStringLiteral("F5XYZ"),
                        QStringLiteral("key"));
        QVERIFY(timer.elapsed() < 1000);
        QTest::qWait(300);
        QCOMPARE(activated.size(), 0);
    }
};

QTEST_GUILESS_MAIN(DesktopNotifierTest)
#include "tst_desktop_notifier.moc"
