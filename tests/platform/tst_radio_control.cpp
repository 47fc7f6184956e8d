// The radio through the real Hamlib: its dummy radio in the program (model 1) and the
// rigctld daemon through Hamlib's network client (model 2); read, tune, the model list,
// the failures, and the link that polls off the window's thread while the radio is
// unplugged and plugged back.

#include "platform/radio/HamlibRadio.h"
#include "platform/radio/RadioLink.h"
#include "support/Rigctld.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace zuz;

Q_DECLARE_METATYPE(zuz::RadioFailure)

namespace {

constexpr int Dummy = 1;
constexpr int NetworkClient = 2;
// A poll, an attempt to reopen and Hamlib's bounded waits fit well inside it.
constexpr int Patience = 15000;

std::unique_ptr<HamlibRadio> opened(const RadioConnection& connection)
{
    return HamlibRadio::open(connection).radio;
}

// A port of 127.0.0.1 where nothing listens.
QString deadAddress()
{
    const test::Rigctld never;
    return never.address();
}

} // namespace

class RadioControlTest : public QObject {
    Q_OBJECT

private slots:
    void dummy_readsAndTunes()
    {
        const auto radio = opened({Dummy, "", 0});
        QVERIFY(radio);
        QVERIFY(radio->state());
        QVERIFY(radio->tune(14'074'000, "USB"));
        QCOMPARE(radio->state(), (RadioState{14'074'000, "USB"}));
        // Without a mode only the frequency changes.
        QVERIFY(radio->tune(7'030'000));
        QCOMPARE(radio->state(), (RadioState{7'030'000, "USB"}));
        QVERIFY(radio->tune(7'030'000, "CWR"));
        QCOMPARE(radio->state()->mode, std::string("CWR"));
        QVERIFY(!radio->tune(7'030'000, "NOSUCHMODE"));
    }

    // What one client tunes, another reads: the program talks to the radio, not to itself.
    void rigctld_readsWhatAnotherClientTuned()
    {
        test::Rigctld daemon;
        QVERIFY(daemon.start());
        const RadioConnection connection{NetworkClient, daemon.address().toStdString(), 0};
        const auto radio = opened(connection);
        QVERIFY(radio);
        QVERIFY(daemon.turnDial(21'285'000, "LSB"));
        QCOMPARE(radio->state(), (RadioState{21'285'000, "LSB"}));
        QVERIFY(radio->tune(3'573'000, "PKTUSB"));
        QCOMPARE(opened(connection)->state(), (RadioState{3'573'000, "PKTUSB"}));
    }

    void open_failures_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("port");
        QTest::addColumn<RadioFailure>("failure");
        QTest::newRow("no radio") << 0 << "" << RadioFailure::UnknownModel;
        QTest::newRow("unknown model") << 999999 << "" << RadioFailure::UnknownModel;
        QTest::newRow("rigctld not running")
            << NetworkClient << deadAddress() << RadioFailure::NoAnswer;
        // Icom IC-7300 on a serial device that does not exist.
        QTest::newRow("no such serial device")
            << 3073 << "/dev/no-such-radio" << RadioFailure::NoAnswer;
    }

    void open_failures()
    {
        QFETCH(int, model);
        QFETCH(QString, port);
        QFETCH(RadioFailure, failure);
        const HamlibRadio::Opened result = HamlibRadio::open({model, port.toStdString(), 0});
        QVERIFY(!result.radio);
        QCOMPARE(result.failure, failure);
    }

    void models_listMakerAndNameInOrder()
    {
        const std::vector<RadioModel> models = HamlibRadio::models();
        QVERIFY(models.size() > 100);
        for (const RadioModel& expected : {RadioModel{Dummy, "Hamlib", "Dummy"},
                                           RadioModel{NetworkClient, "Hamlib", "NET rigctl"},
                                           RadioModel{3073, "Icom", "IC-7300"}})
            QVERIFY2(std::find(models.begin(), models.end(), expected) != models.end(),
                     expected.name.c_str());
        std::vector<RadioModel> sorted = models;
        RadioModel::sort(sorted);
        QVERIFY(models == sorted);
    }

    void link_followsTheRadioItTunes()
    {
        RadioLink link;
        link.connectTo({Dummy, "", 0});
        QTRY_VERIFY_WITH_TIMEOUT(link.state().has_value(), Patience);
        link.tune(50'313'000, "USB");
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), (std::optional<RadioState>{{50'313'000, "USB"}}),
                                  Patience);
        QVERIFY(!link.failure());
    }

    // A pulled cable is a quiet state; once the radio is back, the link finds it again.
    void link_unpluggedAndPluggedBack()
    {
        test::Rigctld daemon;
        QVERIFY(daemon.start());
        QVERIFY(daemon.turnDial(14'074'000, "USB"));
        RadioLink link;
        link.connectTo({NetworkClient, daemon.address().toStdString(), 0});
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), (std::optional<RadioState>{{14'074'000, "USB"}}),
                                  Patience);

        daemon.stop();
        QTRY_COMPARE_WITH_TIMEOUT(link.failure(), std::optional(RadioFailure::NoAnswer), Patience);
        QVERIFY(!link.state());

        QVERIFY(daemon.start());
        QVERIFY(daemon.turnDial(7'074'000, "USB"));
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), (std::optional<RadioState>{{7'074'000, "USB"}}),
                                  Patience);
        QVERIFY(!link.failure());
    }

    // A new connection forgets the old radio at once, and the old one's late news.
    void link_restartsOnOtherSettings()
    {
        RadioLink link;
        QSignalSpy changes(&link, &RadioLink::changed);
        link.connectTo({Dummy, "", 0});
        QTRY_VERIFY_WITH_TIMEOUT(link.state().has_value(), Patience);

        link.connectTo({NetworkClient, deadAddress().toStdString(), 0});
        QVERIFY(!link.state());
        QTRY_COMPARE_WITH_TIMEOUT(link.failure(), std::optional(RadioFailure::NoAnswer), Patience);
        QCOMPARE(link.connection().model, NetworkClient);

        changes.clear();
        link.connectTo({});
        QVERIFY(!link.state() && !link.failure());
        QCOMPARE(changes.count(), 1);
        QTest::qWait(2 * 500);
        QCOMPARE(changes.count(), 1);
    }
};

QTEST_GUILESS_MAIN(RadioControlTest)
#include "tst_radio_control.moc"
