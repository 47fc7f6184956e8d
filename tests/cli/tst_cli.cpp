// qor_zuz_cli run as a script would: each command on a program folder of its own, the
// stored station and its language as defaults, and the exit status of each failure.

#include "IniSettingsStore.h"
#include "TestFiles.h"
#include "log/QsoRecord.h"
#include "station/Settings.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;

namespace {

const std::filesystem::path ImportCases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_import";

std::string contact(const std::string& callsign, const std::string& date)
{
    QsoRecord r;
    r.callsign = callsign;
    r.reference = "FFF-0025";
    r.date = date;
    r.time = "12:00";
    r.mode = "SSB";
    r.band = "14 Mhz";
    return r.toLine();
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// A program folder with the site list and the log of F4ABC (two contacts out of order),
// and a home of its own, so that the tool reads and writes no real settings.
struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path folder{(dir.path() + "/program").toStdString()};
    std::filesystem::path log{folder / "F4ABC_ZUZ.log"};

    Fixture()
    {
        std::filesystem::create_directories(folder);
        std::filesystem::copy(ImportCases / "Liste_Sites.csv", folder);
        test::writeLines(log, {contact("F2BBB", "02/01/16"), contact("F1AAA", "01/01/16")});
    }

    // The settings file the tool reads, under the fixture's home.
    QString settingsFile() const { return dir.path() + "/config/ZUZ/ZUZ.ini"; }

    Run run(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.path());
        environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        environment.insert("QOR_ZUZ_HOME", QString::fromStdString(folder.string()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZUZ_CLI), arguments);
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QStringList withStation(QStringList arguments) const
    {
        return QStringList{"--dir", QString::fromStdString(folder.string()), "--station", "f4abc"} +
               arguments;
    }
};

} // namespace

class CliTest : public QObject {
    Q_OBJECT

private slots:
    void sort_sortsTheLogSilently()
    {
        Fixture f;
        const Run run = f.run(f.withStation({"sort"}));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QVERIFY(test::readBytes(f.log).startsWith("F1AAA"));
    }

    void exportAdif_writesTheFileAndTellsItsName()
    {
        Fixture f;
        const Run run = f.run(f.withStation({"export-adif"}));
        const QString name = "F4ABC_ZUZ_" + QDate::currentDate().toString("dd_MM_yyyy") + ".adi";
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "Le fichier a été enregistré sous le nom : " + name + "\n");
        QVERIFY(std::filesystem::exists(f.folder / name.toStdString()));
    }

    void importAdif_answersYesAndReportsRefusals()
    {
        Fixture f;
        const Run run = f.run(f.withStation(
            {"import-adif", QString::fromStdString(
                                (ImportCases / "standard_references" / "input.adi").string())}));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.contains("Continuer ? Oui\n"));
        QVERIFY(run.err.endsWith("1 QSO non importé(s), référence(s) invalide(s)\n"));
        QCOMPARE(test::readBytes(f.log).count("\r\n"), 4);
    }

    void refreshNames_fillsTheNames()
    {
        Fixture f;
        const Run run = f.run(f.withStation({"refresh-names"}));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "Mise à jour du nom des sites términée\n");
        QVERIFY(test::readBytes(f.log).contains("MARAIS DE LA VILAINE"));
    }

    void storedStation_andItsLanguage_areTheDefaults()
    {
        Fixture f;
        IniSettingsStore store(f.settingsFile());
        Settings stored(store);
        stored.setGlobal(keys::StationCallsign, "F4ABC");
        stored.setStation("F4ABC", keys::Language, "Anglais");

        const Run run = f.run({"import-adif", "absent.adi"});

        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("Continue ? Yes\n"));
        QVERIFY(run.err.contains("The ADIF file cannot be read; nothing was imported: "));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing log") << QStringList{"--station", "F9ZZZ", "sort"} << 1
                                     << "Le log de cette station n'existe pas : ";
        QTest::newRow("no station stored")
            << QStringList{"sort"} << 2 << "Aucune station enregistrée";
        QTest::newRow("unknown command") << QStringList{"--station", "F4ABC", "tri"} << 2
                                         << "Commande inconnue (voir --help) : tri";
        QTest::newRow("file missing") << QStringList{"--station", "F4ABC", "import-adif"} << 2
                                      << "Il manque une valeur après : import-adif";
        QTest::newRow("option without value")
            << QStringList{"sort", "--dir"} << 2 << "Il manque une valeur après : --dir";
        QTest::newRow("no command") << QStringList{"--station", "F4ABC"} << 2 << "Usage : ";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        Fixture f;
        const QByteArray before = test::readBytes(f.log);

        const Run run = f.run(arguments);

        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(test::readBytes(f.log), before);
    }

    void help_listsTheCommands()
    {
        Fixture f;
        const Run run = f.run({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* command : {"export-adif", "import-adif FICHIER", "sort", "refresh-names"})
            QVERIFY(run.out.contains(command));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
