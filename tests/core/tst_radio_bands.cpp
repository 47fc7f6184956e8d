// The band of a frequency at the edges of each allocation, and the entry's mode of a
// radio's mode name.

#include "core/radio/RadioBands.h"

#include <QTest>

using namespace zuz;

class RadioBandsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a frequency in hertz with its band name, or "" when it lies in no band. Both
    // edges of an allocation belong to it: 1,800,000 and 2,000,000 give 1.8 Mhz, while 1,799,999
    // and 2,000,001 give none.
    void bandOfFrequency_data()
    {
        QTest::addColumn<qint64>("hertz");
        QTest::addColumn<QString>("band");
        QTest::newRow("below 160 m") << qint64(1'799'999) << "";
        QTest::newRow("160 m lowest") << qint64(1'800'000) << "1.8 Mhz";
        QTest::newRow("160 m highest") << qint64(2'000'000) << "1.8 Mhz";
        QTest::newRow("between 160 and 80 m") << qint64(2'000'001) << "";
        QTest::newRow("80 m lowest") << qint64(3'500'000) << "3.5 Mhz";
        // The 80 m band reaches 3,999,000 Hz, and the 40 m band reaches 7,300,000 Hz in the next
        // row.
        QTest::newRow("75 m phone") << qint64(3'999'000) << "3.5 Mhz";
        QTest::newRow("40 m") << qint64(7'074'000) << "7.0 Mhz";
        QTest::newRow("40 m above region 1") << qint64(7'300'000) << "7.0 Mhz";
        QTest::newRow("30 m highest") << qint64(10'150'000) << "10 Mhz";
        QTest::newRow("above 30 m") << qint64(10'150'001) << "";
        QTest::newRow("20 m highest") << qint64(14'350'000) << "14 Mhz";
        QTest::newRow("above 20 m") << qint64(14'350'001) << "";
        // The 17 m band starts at 18,068,000 exactly; one hertz below it gives no band.
        QTest::newRow("below 17 m") << qint64(18'067'999) << "";
        QTest::newRow("17 m lowest") << qint64(18'068'000) << "18 Mhz";
        QTest::newRow("15 m") << qint64(21'285'000) << "21 Mhz";
        QTest::newRow("12 m highest") << qint64(24'990'000) << "24 Mhz";
        QTest::newRow("10 m FM") << qint64(29'600'000) << "28 Mhz";
        QTest::newRow("above 10 m") << qint64(29'700'001) << "";
        QTest::newRow("6 m") << qint64(50'313'000) << "50 Mhz";
        QTest::newRow("2 m highest") << qint64(148'000'000) << "144 Mhz";
        // The 70 cm band runs from 420,000,000 to 450,000,000 Hz and is named 432 Mhz.
        QTest::newRow("70 cm lowest") << qint64(420'000'000) << "432 Mhz";
        QTest::newRow("70 cm") << qint64(432'200'000) << "432 Mhz";
        QTest::newRow("above 70 cm") << qint64(450'000'001) << "";
        // Zero and negative frequencies fall below every allocation and get no band.
        QTest::newRow("zero") << qint64(0) << "";
        QTest::newRow("negative") << qint64(-14'000'000) << "";
    }

    void bandOfFrequency()
    {
        QFETCH(qint64, hertz);
        QFETCH(QString, band);
        const auto found = radio::bandOfFrequency(hertz);
        // bandOfFrequency returns an optional; value_or("") turns "no band" into the empty string
        // that the rows expect.
        QCOMPARE(QString::fromUtf8(found.value_or("")), band);
    }

    // Radio mode names map to entry modes: USB and LSB become SSB, and the reversed CWR and RTTYR
    // join CW and TTY. AM, packet modes and lower-case names give none, so the names must match
    // exactly, letter case included.
    void entryModeOf_data()
    {
        QTest::addColumn<QString>("radioMode");
        QTest::addColumn<QString>("entryMode");
        QTest::newRow("USB") << "USB"
                             << "SSB";
        QTest::newRow("LSB") << "LSB"
                             << "SSB";
        QTest::newRow("CW") << "CW"
                            << "CW";
        QTest::newRow("CWR") << "CWR"
                             << "CW";
        QTest::newRow("FM") << "FM"
                            << "FM";
        QTest::newRow("RTTY") << "RTTY"
                              << "TTY";
        QTest::newRow("RTTYR") << "RTTYR"
                               << "TTY";
        QTest::newRow("AM left alone") << "AM"
                                       << "";
        QTest::newRow("packet left alone") << "PKTUSB"
                                           << "";
        QTest::newRow("lower case unknown") << "usb"
                                            << "";
    }

    // Converts in the other direction and depends on the frequency: SSB gives LSB at 7,150,000 Hz
    // but USB at 14,250,000 Hz. PSK and an empty mode give "", leaving the mode to the radio.
    void radioModeOf_data()
    {
        QTest::addColumn<QString>("entryMode");
        QTest::addColumn<qint64>("hertz");
        QTest::addColumn<QString>("radioMode");
        QTest::newRow("SSB on 40 m") << "SSB" << qint64(7'150'000) << "LSB";
        QTest::newRow("SSB on 20 m") << "SSB" << qint64(14'250'000) << "USB";
        QTest::newRow("CW") << "CW" << qint64(7'010'000) << "CW";
        QTest::newRow("FM") << "FM" << qint64(145'500'000) << "FM";
        QTest::newRow("TTY") << "TTY" << qint64(14'080'000) << "RTTY";
        QTest::newRow("PSK left to the radio") << "PSK" << qint64(14'070'000) << "";
        QTest::newRow("no mode") << "" << qint64(14'070'000) << "";
    }

    void radioModeOf()
    {
        QFETCH(QString, entryMode);
        QFETCH(qint64, hertz);
        QFETCH(QString, radioMode);
        // Unlike entryModeOf, radioModeOf returns a plain string, so no value_or is needed here.
        QCOMPARE(QString::fromUtf8(radio::radioModeOf(entryMode.toStdString(), hertz)), radioMode);
    }

    void entryModeOf()
    {
        QFETCH(QString, radioMode);
        QFETCH(QString, entryMode);
        const auto found = radio::entryModeOf(radioMode.toStdString());
        QCOMPARE(QString::fromUtf8(found.value_or("")), entryMode);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication with no widgets.
QTEST_GUILESS_MAIN(RadioBandsTest)
#include "tst_radio_bands.moc"
