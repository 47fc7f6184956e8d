// The settings store: sections, per-station values and values of an unexpected form.

#include "IniSettingsStore.h"
#include "station/Settings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuz;

class SettingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString iniFile() const { return m_dir.filePath(QStringLiteral("ZUZ.ini")); }

private slots:
    void init() { QFile::remove(iniFile()); }

    void globalSection_keepsItsTrailingBlank()
    {
        IniSettingsStore store(iniFile());
        Settings settings(store);
        settings.setGlobal(keys::StationCallsign, "F4ABC");
        QCOMPARE(store.read("Setup ", "Indicatif Station", "none"), std::string("F4ABC"));
        QCOMPARE(store.read("Setup", "Indicatif Station", "none"), std::string("none"));
        // And survives a restart.
        IniSettingsStore reopened(iniFile());
        QCOMPARE(Settings(reopened).stationCallsign(), std::string("F4ABC"));
    }

    void stationSections_areSeparate()
    {
        IniSettingsStore store(iniFile());
        Settings settings(store);
        QCOMPARE(settings.stationCallsign(), std::string("XXXXX"));
        settings.setStation("XXXXX", keys::Language, "Italien");
        settings.setStationIndex("F4ABC", keys::Band, 4);
        settings.setStationFlag("F4ABC", keys::Separator, true);
        settings.setStationIndex("F5XYZ_P", keys::Band, 11);

        QCOMPARE(store.read("Setup XXXXX", "Language", ""), std::string("Italien"));
        QCOMPARE(settings.station("F4ABC", keys::Language, "Francais"), std::string("Francais"));
        QCOMPARE(settings.stationIndex("F4ABC", keys::Band), 4);
        QCOMPARE(settings.stationIndex("F5XYZ_P", keys::Band), 11);
        QCOMPARE(settings.stationIndex("F4ABC", keys::Mode), 0);
        QVERIFY(settings.stationFlag("F4ABC", keys::Separator));
        QVERIFY(!settings.stationFlag("F5XYZ_P", keys::Separator));
        QCOMPARE(store.read("Setup F4ABC", "Separateur", ""), std::string("True"));
    }

    void unexpectedValues_readAsDefaults_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("eleven") << "11" << 11;
        QTest::newRow("text") << "abc" << 0;
        QTest::newRow("trailing text") << "3x" << 0;
        QTest::newRow("decimal") << "2.5" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void unexpectedValues_readAsDefaults()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        IniSettingsStore store(iniFile());
        store.write("Setup F4ABC", "bande Utilisee", stored.toStdString());
        QCOMPARE(Settings(store).stationIndex("F4ABC", keys::Band), index);
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
