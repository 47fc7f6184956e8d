// The station callsign: key filter, checks and the adoption of a station.

#include "core/log/LogFile.h"
#include "core/station/StationCallsign.h"
#include "platform/IniSettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuz;

// Registers station::Check with Qt's meta-type system so it can be a column of the data-driven
// check test and be fetched by QFETCH.
Q_DECLARE_METATYPE(station::Check)

class StationRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Length is judged before characters: the row of 13 dashes reports TooLong, not
    // InvalidCharacter. Twelve characters is the largest accepted length. Only upper-case letters,
    // digits and the underscore pass, so dash, blank, slash, lower case and the 8-bit byte are all
    // refused. The placeholder XXXXX is not singled out.
    void check_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<station::Check>("result");
        QTest::newRow("empty") << "" << station::Check::Empty;
        QTest::newRow("12 characters") << "F4ABCDEFGHIJ" << station::Check::Accepted;
        QTest::newRow("13 characters") << "F4ABCDEFGHIJK" << station::Check::TooLong;
        QTest::newRow("13 invalid characters is too long")
            << "F4-----------" << station::Check::TooLong;
        QTest::newRow("underscore") << "F4ABC_P" << station::Check::Accepted;
        QTest::newRow("dash") << "F4-ABC" << station::Check::InvalidCharacter;
        QTest::newRow("blank") << "F4 ABC" << station::Check::InvalidCharacter;
        QTest::newRow("slash") << "F4ABC/P" << station::Check::InvalidCharacter;
        QTest::newRow("lower case") << "f4abc" << station::Check::InvalidCharacter;
        QTest::newRow("accented (8-bit)") << "F4\xc9" << station::Check::InvalidCharacter;
        QTest::newRow("placeholder passes") << "XXXXX" << station::Check::Accepted;
    }

    void check()
    {
        QFETCH(QString, candidate);
        QFETCH(station::Check, result);
        // check takes bytes, so the candidate is converted to Latin-1 bytes before the call.
        QCOMPARE(station::check(candidate.toLatin1().toStdString()), result);
    }

    // filterKey raises lower case to upper case, turns the slash into the underscore kept in the
    // stored callsign, and lets digits through. The dash comes back unchanged and is left for
    // check to refuse. displayForm turns each underscore back into a slash for showing, so
    // F4ABC_P_M shows as F4ABC/P/M.
    void filterKeyAndDisplayForm()
    {
        QCOMPARE(station::filterKey('a'), 'A');
        QCOMPARE(station::filterKey('z'), 'Z');
        QCOMPARE(station::filterKey('/'), '_');
        QCOMPARE(station::filterKey('5'), '5');
        QCOMPARE(station::filterKey('-'), '-');
        QCOMPARE(station::displayForm("F4ABC_P_M"), std::string("F4ABC/P/M"));
    }

    // For a station with no log yet, adopt creates an empty log named from the stored callsign and
    // makes it the current station. It also writes a band and a mode index of 0 under that
    // station's own Setup section.
    void adopt_newStationGetsALogAndDefaults()
    {
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath(QStringLiteral("ZUZ.ini")));
        Settings settings(store);
        const std::filesystem::path folder = dir.path().toStdString();

        QVERIFY(station::adopt("F4ABC_P", folder, settings));
        // The exact name on disk, which other tools and older logs rely on.
        QVERIFY(std::filesystem::exists(folder / "F4ABC_P_ZUZ.log"));
        QCOMPARE(std::filesystem::file_size(folder / "F4ABC_P_ZUZ.log"), std::uintmax_t(0));
        QCOMPARE(settings.stationCallsign(), std::string("F4ABC_P"));
        // The store is read directly with these section and key names, so the test pins their
        // spelling on disk and not only what Settings returns.
        QCOMPARE(store.read("Setup F4ABC_P", "bande Utilisee", ""), std::string("0"));
        QCOMPARE(store.read("Setup F4ABC_P", "Mode Utilise", ""), std::string("0"));
    }

    // For a station that already exists, adopt must neither truncate its log nor reset its stored
    // band index (7 here), while still making it the current station.
    void adopt_existingStationKeepsItsLogAndSettings()
    {
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath(QStringLiteral("ZUZ.ini")));
        Settings settings(store);
        const std::filesystem::path folder = dir.path().toStdString();
        const LogFile log(folder, "F4ABC");
        QCOMPARE(log.AppendLogLine("A LOGGED CONTACT").outcome, LogChange::Done);
        settings.setIndex(setting::Band, "F4ABC", 7);

        QVERIFY(station::adopt("F4ABC", folder, settings));
        // The single line still in the log shows that the earlier contact survived adopt.
        QCOMPARE(log.readLines()->size(), std::size_t(1));
        QCOMPARE(settings.index(setting::Band, "F4ABC"), 7);
        QCOMPARE(settings.stationCallsign(), std::string("F4ABC"));
    }
};

// Creates a QCoreApplication, with no GUI, for the test run.
QTEST_GUILESS_MAIN(StationRulesTest)
#include "tst_station_rules.moc"
