// What the program says of the radio: the frequency in kilohertz, the status line, the
// line for scripts and the failures; the models in the order an operator looks for them.

#include "core/radio/RadioModel.h"
#include "core/radio/RadioReadout.h"

#include <QTest>

using namespace zuz;

// The registrations let the data columns and QFETCH carry the language and failure enums.
Q_DECLARE_METATYPE(zuz::Language)
Q_DECLARE_METATYPE(zuz::RadioFailure)

class RadioReadoutTest : public QObject {
    Q_OBJECT

private slots:
    // kilohertz divides by 1000 and always keeps three decimals, padded with zeros: 14,074,005
    // gives 14074.005 and 999 gives 0.999. A negative value keeps its sign before the whole part:
    // -1,500 gives -1.500.
    void kilohertz_data()
    {
        QTest::addColumn<qint64>("hertz");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << qint64(0) << "0.000";
        QTest::newRow("hertz padded") << qint64(14'074'005) << "14074.005";
        QTest::newRow("tens of hertz") << qint64(7'030'050) << "7030.050";
        QTest::newRow("whole kilohertz") << qint64(1'840'000) << "1840.000";
        QTest::newRow("below one kilohertz") << qint64(999) << "0.999";
        // 10,368,100,000 Hz is beyond the range of a 32-bit int, which is why the column is
        // qint64.
        QTest::newRow("microwaves") << qint64(10'368'100'000) << "10368100.000";
        QTest::newRow("negative") << qint64(-1'500) << "-1.500";
    }

    void kilohertz()
    {
        QFETCH(qint64, hertz);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(radio::kilohertz(hertz)), shown);
    }

    // The status line puts a space before the colon in French only. The readout line separates
    // kilohertz, band and mode with tabs. Outside every band, as at 5,357,000 Hz, the band field
    // is empty, which leaves two tabs in a row.
    void lines_data()
    {
        QTest::addColumn<qint64>("hertz");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("readout");
        QTest::newRow("20 m USB") << qint64(14'250'000) << "USB" << Language::Francais
                                  << "Radio : 14250.000 kHz USB"
                                  << "14250.000\t14 Mhz\tUSB";
        QTest::newRow("2 m FM, English")
            << qint64(145'000'000) << "FM" << Language::Anglais << "Radio: 145000.000 kHz FM"
            << "145000.000\t144 Mhz\tFM";
        QTest::newRow("outside the bands")
            << qint64(5'357'000) << "PKTUSB" << Language::Italien << "Radio: 5357.000 kHz PKTUSB"
            << "5357.000\t\tPKTUSB";
    }

    void lines()
    {
        QFETCH(qint64, hertz);
        QFETCH(QString, mode);
        QFETCH(Language, language);
        QFETCH(QString, status);
        QFETCH(QString, readout);
        // RadioState is built in aggregate order, frequency in hertz first and then the radio's
        // mode name.
        const RadioState state{hertz, mode.toStdString()};
        QCOMPARE(QString::fromStdString(radio::statusLine(state, language)), status);
        QCOMPARE(QString::fromStdString(radio::readoutLine(state)), readout);
    }

    // With NoAnswer, both lines name the port, or "Hamlib" followed by the model number when the
    // port is empty. With UnknownModel, both lines name the model number and ignore the port, and
    // the status text is the same as the message.
    void failures_data()
    {
        QTest::addColumn<RadioFailure>("failure");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("silent on its port")
            << RadioFailure::NoAnswer << 2 << "localhost:4532"
            << "Radio sans réponse, nouvel essai dans quelques secondes : localhost:4532"
            << "La radio ne répond pas : localhost:4532";
        QTest::newRow("model's own port")
            << RadioFailure::NoAnswer << 1 << ""
            << "Radio sans réponse, nouvel essai dans quelques secondes : Hamlib 1"
            << "La radio ne répond pas : Hamlib 1";
        QTest::newRow("unknown model") << RadioFailure::UnknownModel << 999999 << "/dev/ttyUSB0"
                                       << "Modèle de radio inconnu de Hamlib : 999999"
                                       << "Modèle de radio inconnu de Hamlib : 999999";
    }

    void failures()
    {
        QFETCH(RadioFailure, failure);
        QFETCH(int, model);
        QFETCH(QString, port);
        QFETCH(QString, status);
        QFETCH(QString, message);
        const RadioConnection connection{model, port.toStdString(), 0};
        QCOMPARE(
            QString::fromStdString(radio::unreachableLine(failure, connection, Language::Francais)),
            status);
        QCOMPARE(
            QString::fromStdString(radio::failureMessage(failure, connection, Language::Francais)),
            message);
    }

    // The expected order shows how sort compares. Makers are compared without letter case, since
    // "icom" sorts with "Icom". Names are compared with digit runs as numbers, since IC-705 comes
    // before IC-7300. For the tie between 3073 and 9999, 3073 is both the lower number and the
    // earlier entry.
    void models_byMakerThenName()
    {
        std::vector<RadioModel> models{{1035, "Yaesu", "FT-991"},   {3073, "Icom", "IC-7300"},
                                       {2, "Hamlib", "NET rigctl"}, {1, "Hamlib", "Dummy"},
                                       {3085, "icom", "IC-705"},    {9999, "Icom", "IC-7300"}};
        RadioModel::sort(models);
        QList<int> numbers;
        for (const RadioModel& model : models)
            numbers << model.number;
        QCOMPARE(numbers, (QList<int>{1, 2, 3085, 3073, 9999, 1035}));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(RadioReadoutTest)
#include "tst_radio_readout.moc"
