// qor_zuz_cli run as a script would: each command on a program folder of its own, the
// stored station and its language as defaults, and the exit status of each failure.

#include "core/common/TextFile.h"
#include "core/help/ProgramVersion.h"
#include "core/log/LogFile.h"
#include "core/sites/SiteList.h"
#include "core/station/Settings.h"
#include "core/web/ServiceAddresses.h"
#include "platform/IniSettingsStore.h"
#include "support/FakeCluster.h"
#include "support/LocalHttpServer.h"
#include "support/LogLineBuilder.h"
#include "support/Rigctld.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

using namespace zuz;

namespace {

// The folder of sample ADIF imports, which also holds the site list copied into each fixture.
// ZUZ_TEST_DATA_DIR is a compile-time macro.
const std::filesystem::path ImportCases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_import";

// Contact is const, so each call on it yields a new builder and the base line stays the same for
// every test.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().reference("FFF-0025").time("12:00").mode("SSB").band("14 Mhz");

// The contacts of the report commands, each with its callsign and site reference.
const test::LogLineBuilder SiteContact =
    test::LogLineBuilder().date("12/03/16").time("18:34").mode("CW").band("14 Mhz");

// The title line of the site list, shared by the new list and by the cases that cut it.
const QByteArray SiteListTitles = "Reference;Id;Nom;Prefixe;a;b;c;Continent\r\n";
// A site list of a revision line, the titles and three sites. The update tests compare the file,
// the stored revision and the site count against it.
const QByteArray NewSiteList = "Rev 002 01/02/23;;;;;;;\r\n" + SiteListTitles +
                               "FFF-0001;1;New;FFF;;;;EU\r\nFFF-0002;2;Other;FFF;;;;EU\r\n"
                               "FFF-0003;3;Third;FFF;;;;EU\r\n";

// The default Run, with exit code -1 and empty texts, is what run() and runServing() return when
// the tool does not finish within 60 seconds, so that every comparison fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// A program folder with the site list and the log of F4ABC (two contacts out of order),
// and a home of its own, so that the tool reads and writes no real settings.
struct Fixture {
    QTemporaryDir dir;
    // The member order matters: dir is declared first, so the temporary folder exists before
    // folder and log are built from its path.
    std::filesystem::path folder{(dir.path() + "/program").toStdString()};
    // The log path of F4ABC comes from LogFile itself, so the test and the tool name the file the
    // same way.
    std::filesystem::path log{LogFile(folder, "F4ABC").path()};

    Fixture()
    {
        std::filesystem::create_directories(folder);
        // The site list is copied in, so refresh-names and the report commands find site names.
        std::filesystem::copy(ImportCases / SiteList::FileName, SiteList(folder).path());
        // The later contact is written first, so sort has work to do. The sort test checks that
        // F1AAA then leads the file.
        test::writeLines(log, {Contact.callsign("F2BBB").date("02/01/16"),
                               Contact.callsign("F1AAA").date("01/01/16")});
    }

    // The settings file the tool reads, under the fixture's home.
    QString settingsFile() const { return dir.path() + "/config/ZUZ/ZUZ.ini"; }

    Run run(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME and XDG_CONFIG_HOME point into the temporary folder, so the tool's settings land at
        // settingsFile() and no real settings are touched. QOR_ZUZ_HOME names the program folder
        // for commands that give no --dir.
        environment.insert("HOME", dir.path());
        environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        environment.insert("QOR_ZUZ_HOME", QString::fromStdString(folder.string()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZUZ_CLI), arguments);
        // The wait is up to 60 seconds, and waitForFinished blocks this process's event loop while
        // it waits.
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Starts the tool without waiting for it, with the fixture's home and folder.
    QProcess* start(const QStringList& arguments, QObject* parent) const
    {
        // The parent owns the process, so deleting the parent frees it. QOR_ZUZ_HOME is not set
        // here, and the callers name the folder with --dir.
        auto* process = new QProcess(parent);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.path());
        environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(ZUZ_CLI), arguments);
        return process;
    }

    // Runs the tool while the test's own event loop turns, so that a local server in the
    // test answers it.
    Run runServing(const QStringList& arguments) const
    {
        // The owner lives on the stack, so the process is deleted when this call returns.
        QObject owner;
        QProcess* process = start(arguments, &owner);
        // qWaitFor keeps this process's event loop turning while it waits, so a LocalHttpServer or
        // FakeCluster in the test can answer the tool. waitForFinished would block them.
        if (!QTest::qWaitFor([&] { return process->state() == QProcess::NotRunning; }, 60000))
            return {};
        return {process->exitCode(), QString::fromUtf8(process->readAllStandardOutput()),
                QString::fromUtf8(process->readAllStandardError())};
    }

    // The station is given in lower case, yet the commands find the F4ABC log, which checks that
    // the tool takes the callsign in any case.
    QStringList withStation(QStringList arguments) const
    {
        return QStringList{"--dir", QString::fromStdString(folder.string()), "--station", "f4abc"} +
               arguments;
    }
};

// The callsigns of a log's lines.
QStringList callsignsOf(const std::filesystem::path& log)
{
    QStringList callsigns;
    // An unreadable log reads as no lines, so the checks on the callsigns then fail rather than
    // crash.
    for (const auto& line : textfile::readLines(log).value_or(std::vector<std::string>{}))
        callsigns << QString::fromStdString(line.substr(0, 12)).trimmed();
    return callsigns;
}

} // namespace

class CliTest : public QObject {
    Q_OBJECT

private slots:
    // Imports run side by side, as two scripts (or a script beside the window) would, on
    // the logs of two stations and on one station's log: no contact is ever lost, and each
    // import that says it succeeded has added its contact.
    void parallelImports_loseNothing_data()
    {
        QTest::addColumn<QStringList>("stations");
        // Two stations import into two logs side by side, and one station twice contends for a
        // single log.
        QTest::newRow("two stations") << QStringList{"F1AAA", "F2BBB"};
        QTest::newRow("one station") << QStringList{"F1AAA", "F1AAA"};
    }

    void parallelImports_loseNothing()
    {
        QFETCH(QStringList, stations);
        Fixture f;
        QStringList original;
        // Both logs are filled whatever the row, each with 3000 contacts named after the first two
        // letters of the station. For F1AAA, i = 0 gives F1O0 and i = 2999 gives F1O2999.
        for (const QString& station : QStringList{"F1AAA", "F2BBB"}) {
            std::vector<std::string> lines;
            for (int i = 0; i < 3000; ++i) {
                const QString callsign = station.left(2) + "O" + QString::number(i);
                original << callsign;
                lines.push_back(Contact.callsign(callsign.toStdString()).date("01/01/16"));
            }
            test::writeLines(f.folder / LogFile::fileName(station.toStdString()), lines);
        }
        // Each import brings a contact of its own, so that none is a copy of another.
        const auto adifOf = [&](const QString& callsign) {
            const std::filesystem::path adif = f.folder / (callsign.toStdString() + ".adi");
            // The CALL tag carries the callsign's length. For NEW3P1, the size is 6, giving
            // <CALL:6>NEW3P1.
            test::writeBytes(adif, "<CALL:" + QByteArray::number(callsign.size()) + ">" +
                                       callsign.toLatin1() +
                                       " <QSO_DATE:8>20200101 <TIME_ON:4>1200 <BAND:3>20m "
                                       "<MODE:3>SSB <SIG:8>FFF-0025 <EOR>\n");
            return QString::fromStdString(adif.string());
        };

        QMap<QString, QStringList> imported;
        // There are ten rounds. Within a round, every process is started before any is waited for,
        // so the imports overlap.
        for (int round = 0; round < 10; ++round) {
            QObject owner;
            QList<QProcess*> processes;
            QStringList newCallsigns;
            for (const QString& station : stations) {
                // The callsign names the round and the position of the process. The second process
                // of round 3 imports NEW3P1.
                newCallsigns << "NEW" + QString::number(round) + "P" +
                                    QString::number(processes.size());
                processes << f.start({"--dir", QString::fromStdString(f.folder.string()),
                                      "--station", station, "import-adif",
                                      adifOf(newCallsigns.last())},
                                     &owner);
            }
            for (int i = 0; i < processes.size(); ++i) {
                QVERIFY(processes[i]->waitForFinished(60000));
                const QString err = QString::fromUtf8(processes[i]->readAllStandardError());
                // A success records the contact as one the log must now hold. A failure must be
                // the lock-busy refusal and nothing else.
                if (processes[i]->exitCode() == 0)
                    imported[stations[i]] << newCallsigns[i];
                else // the only failure allowed: the other program held the log too long
                    QVERIFY2(err.contains("Le log est utilisé par un autre programme"),
                             qPrintable(err));
            }
        }
        // At least one import must have succeeded, or the checks below would pass with nothing
        // imported.
        QVERIFY(imported.value("F1AAA").size() + imported.value("F2BBB").size() > 0);
        for (const QString& station : QStringList{"F1AAA", "F2BBB"}) {
            const QStringList callsigns =
                callsignsOf(f.folder / LogFile::fileName(station.toStdString()));
            // The regular expression keeps the station's own 3000 callsigns. For F1AAA, ^F1 keeps
            // F1O0 to F1O2999.
            for (const QString& callsign :
                 original.filter(QRegularExpression("^" + station.left(2))))
                QVERIFY2(callsigns.contains(callsign), qPrintable(station + " lost " + callsign));
            for (const QString& callsign : imported.value(station))
                QVERIFY2(callsigns.contains(callsign), qPrintable(station + " lost " + callsign));
            // An exact count shows that no contact was doubled and nothing was added beyond the
            // reported successes. For example, 3000 plus 7 reported imports must give 7007 lines.
            QCOMPARE(callsigns.size(), 3000 + imported.value(station).size());
        }
        // No temporary file of a rewrite may be left behind, hidden ones included.
        const auto leftovers = QDir(QString::fromStdString(f.folder.string()))
                                   .entryList({"*.tmp-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList{});
    }

    void sort_sortsTheLogSilently()
    {
        Fixture f;
        const Run run = f.run(f.withStation({"sort"}));
        QCOMPARE(run.exitCode, 0);
        // Sort writes nothing on stderr when it succeeds.
        QCOMPARE(run.err, QString());
        QVERIFY(test::readBytes(f.log).startsWith("F1AAA"));
    }

    void exportAdif_writesTheFileAndTellsItsName()
    {
        Fixture f;
        const Run run = f.run(f.withStation({"export-adif"}));
        // The export file is named after the station and today's date in the dd_MM_yyyy form.
        const QString name = "F4ABC_ZUZ_" + QDate::currentDate().toString("dd_MM_yyyy") + ".adi";
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "Le fichier a été enregistré sous le nom : " + name + "\n");
        QVERIFY(std::filesystem::exists(f.folder / name.toStdString()));
    }

    // The standard export of an upload: the contacts of one site from a date, in a file
    // whose name says what it holds. Operands that are not well formed are a wrong command
    // line.
    void exportAdif_standard_selectsTheUpload_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("selection"); // in the file's name
        // %1 is the file's full path and %2 the record count. Both are filled in by the test body.
        const QString written = "Fichier ADIF standard écrit : %1 (%2 QSO)\n";
        QTest::newRow("whole log") << QStringList{"--standard"} << 0 << written << 2 << "";
        // Only F2BBB is dated 02/01/16, so one record is kept. The file name spells the year with
        // four digits.
        QTest::newRow("since a date") << QStringList{"--standard", "--since", "02/01/16"} << 0
                                      << written << 1 << "_since_02_01_2016";
        // The short FFF-25 is taken as FFF-0025, as the file name shows, and both fixture contacts
        // match it.
        QTest::newRow("one site") << QStringList{"--reference", "FFF-25", "--standard"} << 0
                                  << written << 2 << "_FFF-0025";
        // An empty selection is status 1 and writes no file, though the name would carry the
        // reference.
        QTest::newRow("nothing selected")
            << QStringList{"--standard", "--reference", "ONFF-0123"} << 1
            << "Aucun QSO ne répond à la sélection ; aucun fichier n'a été écrit\n"
            << 0 << "_ONFF-0123";
        // Malformed, impossible or incomplete operands are all status 2, and no file is written.
        QTest::newRow("wrong date") << QStringList{"--standard", "--since", "2016-01-02"} << 2
                                    << "La date doit être au format JJ/MM/AA\n"
                                    << 0 << "";
        QTest::newRow("impossible date")
            << QStringList{"--standard", "--since", "31/02/24"} << 2
            << "Cette date n'existe pas : vérifiez le jour et le mois\n"
            << 0 << "";
        QTest::newRow("wrong reference") << QStringList{"--standard", "--reference", "FFF"} << 2
                                         << "La référence doit être de la forme FFF-0025\n"
                                         << 0 << "";
        // Without --standard, --since is not an option of the command, so it reads as an extra
        // argument.
        QTest::newRow("selection without --standard")
            << QStringList{"--replace", "--since", "02/01/16"} << 2
            << "Argument en trop (voir --help) : --since\n"
            << 0 << "";
        QTest::newRow("value missing") << QStringList{"--standard", "--reference"} << 2
                                       << "Il manque une valeur après : --reference\n"
                                       << 0 << "";
    }

    void exportAdif_standard_selectsTheUpload()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(int, records);
        QFETCH(QString, selection);
        Fixture f;
        const Run run = f.run(f.withStation(QStringList{"export-adif"} + options));
        const auto file =
            f.folder /
            ("F4ABC_ZUZ_ADIF3_" + QDate::currentDate().toString("dd_MM_yyyy") + selection + ".adi")
                .toStdString();
        QCOMPARE(run.exitCode, exitCode);
        // Messages without %1 or %2 come back unchanged from arg, so one comparison serves every
        // row.
        QCOMPARE(run.err, message.arg(QString::fromStdString(file.string())).arg(records));
        // The file exists exactly when records were written, and then it holds one <EOR> per
        // record.
        QCOMPARE(std::filesystem::exists(file), records > 0);
        if (records > 0)
            QCOMPARE(test::readBytes(file).count("<EOR>"), records);
    }

    // A second export of the same file the same day keeps the first, says so and fails,
    // unless --replace is given.
    void exportAdif_existingFile_isKeptUnlessReplace_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown"); // the file as the messages name it
        const QString today = QDate::currentDate().toString("dd_MM_yyyy");
        // The plain export's message names the file by its bare name. The standard export's
        // message gives the full path, filled into %1.
        QTest::newRow("ADIF export") << QStringList{} << "F4ABC_ZUZ_" + today + ".adi"
                                     << "F4ABC_ZUZ_" + today + ".adi";
        QTest::newRow("standard export") << QStringList{"--standard", "--reference", "FFF-0025"}
                                         << "F4ABC_ZUZ_ADIF3_" + today + "_FFF-0025.adi"
                                         << "%1";
    }

    void exportAdif_existingFile_isKeptUnlessReplace()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Fixture f;
        const auto file = f.folder / name.toStdString();
        // The earlier file's bytes are compared after each run, to see whether it was replaced.
        test::writeBytes(file, "an earlier export\r\n");
        const QString path = QString::fromStdString(file.string());

        const Run kept = f.run(f.withStation(QStringList{"export-adif"} + options));
        // Without --replace, the run fails with status 1, and the earlier bytes stay as they were.
        QCOMPARE(kept.exitCode, 1);
        QCOMPARE(kept.err,
                 "Le fichier existe déjà ; rien n'a été écrit (--replace le remplace) : " +
                     shown.arg(path) + "\n");
        QCOMPARE(test::readBytes(file), QByteArray("an earlier export\r\n"));

        const Run replaced =
            f.run(f.withStation(QStringList{"export-adif", "--replace"} + options));
        QCOMPARE(replaced.exitCode, 0);
        // Either tag of the reference is accepted, so one check serves both rows.
        QVERIFY(test::readBytes(file).contains("<SIG:8>FFF-0025") ||
                test::readBytes(file).contains("<SIG_INFO:8>FFF-0025"));
    }

    // The closing count goes to stderr in the station's language and, as three numbers
    // (added, already in the log, refused), to stdout; the same file again adds nothing.
    void importAdif_twice_addsNothingTheSecondTime()
    {
        Fixture f;
        const QString file =
            QString::fromStdString((ImportCases / "standard_references" / "input.adi").string());
        // The sample holds three contacts. Two are added and one is refused, and stdout gives the
        // same counts as tab-separated numbers.
        const Run first = f.run(f.withStation({"import-adif", file}));
        QCOMPARE(first.exitCode, 0);
        QVERIFY(first.err.endsWith(
            "Importation terminée : 2 QSO ajouté(s), 0 déjà dans le log, 1 refusé(s)\n"));
        QCOMPARE(first.out, QStringLiteral("2\t0\t1\n"));
        const QByteArray once = test::readBytes(f.log);

        // The same file again finds both contacts already in the log, adds nothing, and leaves the
        // log byte for byte as it was.
        const Run second = f.run(f.withStation({"import-adif", file}));
        QCOMPARE(second.exitCode, 0);
        QVERIFY(second.err.endsWith(
            "Importation terminée : 0 QSO ajouté(s), 2 déjà dans le log, 1 refusé(s)\n"));
        QCOMPARE(second.out, QStringLiteral("0\t2\t1\n"));
        QCOMPARE(test::readBytes(f.log), once);
    }

    void importAdif_answersYesAndReportsRefusals()
    {
        Fixture f;
        const Run run = f.run(f.withStation(
            {"import-adif", QString::fromStdString(
                                (ImportCases / "standard_references" / "input.adi").string())}));
        QCOMPARE(run.exitCode, 0);
        // The tool answers its own confirmation question and echoes the answer on stderr.
        QVERIFY(run.err.contains("Continuer ? Oui\n"));
        QVERIFY(run.err.endsWith("1 QSO non importé(s), référence(s) invalide(s)\n"
                                 "Importation terminée : 2 QSO ajouté(s), 0 déjà dans le log, 1 "
                                 "refusé(s)\n"));
        // The fixture's 2 lines plus the 2 imported contacts give 4 CRLF-ended lines.
        QCOMPARE(test::readBytes(f.log).count("\r\n"), 4);
    }

    void importAdif_printsEachDefaultOnceWithItsCount()
    {
        Fixture f;
        const Run run = f.run(f.withStation(
            {"import-adif",
             QString::fromStdString((ImportCases / "missing_fields" / "input.adi").string())}));
        QCOMPARE(run.exitCode, 0);
        // Each default is reported once with the number of contacts it filled, not once per
        // contact.
        QVERIFY(run.err.endsWith("Date absente, remplacée par 01/01/2000 (2 QSO concernés)\n"
                                 "Heure absente, remplacée par 00:00 (2 QSO concernés)\n"
                                 "Indicatif absent, remplacé par FXXXX (2 QSO concernés)\n"
                                 "Bande absente, remplacée par 1.8 Mhz (2 QSO concernés)\n"
                                 "Importation terminée : 2 QSO ajouté(s), 0 déjà dans le log, 0 "
                                 "refusé(s)\n"));
    }

    void refreshNames_fillsTheNames()
    {
        Fixture f;
        const Run run = f.run(f.withStation({"refresh-names"}));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "Mise à jour du nom des sites términée\n");
        // The log gains the site name from the copied site list.
        QVERIFY(test::readBytes(f.log).contains("MARAIS DE LA VILAINE"));
    }

    void storedStation_andItsLanguage_areTheDefaults()
    {
        Fixture f;
        // A station and its English language are stored in the settings file the tool will read.
        IniSettingsStore store(f.settingsFile());
        Settings stored(store);
        stored.setStationCallsign("F4ABC");
        stored.setLanguage("F4ABC", Language::Anglais);

        // Neither --station nor --dir is given, so the stored station, its language and
        // QOR_ZUZ_HOME apply.
        const Run run = f.run({"import-adif", "absent.adi"});

        // The missing ADIF file gives status 1, with messages in English.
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
        // With no station given or stored, the command line is incomplete, which is status 2.
        QTest::newRow("no station stored")
            << QStringList{"sort"} << 2 << "Aucune station enregistrée";
        QTest::newRow("unknown command") << QStringList{"--station", "F4ABC", "tri"} << 2
                                         << "Commande inconnue (voir --help) : tri";
        QTest::newRow("file missing") << QStringList{"--station", "F4ABC", "import-adif"} << 2
                                      << "Il manque une valeur après : import-adif";
        QTest::newRow("option without value")
            << QStringList{"sort", "--dir"} << 2 << "Il manque une valeur après : --dir";
        QTest::newRow("no command") << QStringList{"--station", "F4ABC"} << 2 << "Usage : ";
        QTest::newRow("empty station")
            << QStringList{"--station", "", "sort"} << 2 << "Vous devez entrer un indicatif";
        QTest::newRow("station with a blank") << QStringList{"--station", "F1 ABC", "sort"} << 2
                                              << "L'indicatif ne doit comporter que des lettres";
        QTest::newRow("station too long") << QStringList{"--station", "F1ABCDEFGHIJK", "sort"} << 2
                                          << "12 caracteres maxi pour l'indicatif";
        // A server that is not set is a failure of the command, status 1, not a wrong command
        // line.
        QTest::newRow("no site-list server")
            << QStringList{"--station", "F4ABC", "update-sites"} << 1
            << "Aucun serveur de la liste des sites n'est réglé (« Serveur Liste Sites » dans "
               "ZUZ.ini) ; la liste reste telle qu'elle était";
        // The dot and the slash fall under the letters-only rule of the callsign.
        QTest::newRow("station with a dot") << QStringList{"--station", "../F4ABC", "sort"} << 2
                                            << "L'indicatif ne doit comporter que des lettres";
        // Without a model in the settings or on the command line, radio fails with status 1.
        QTest::newRow("no radio set") << QStringList{"radio"} << 1 << "Aucune radio réglée";
        QTest::newRow("radio model unknown") << QStringList{"radio", "--model", "999999"} << 1
                                             << "Modèle de radio inconnu de Hamlib : 999999";
        // The Rigctld object is never started, so nothing answers at its address.
        const test::Rigctld notStarted;
        QTest::newRow("radio silent")
            << QStringList{"radio", "--model", "2", "--port", notStarted.address()} << 1
            << "La radio ne répond pas : " + notStarted.address();
        // A model that is not a number is a wrong command line, status 2. An unknown number is a
        // failure, status 1.
        QTest::newRow("radio model not a number") << QStringList{"radio", "--model", "IC-7300"} << 2
                                                  << "Un nombre entier est attendu après : --model";
        QTest::newRow("radio option without value")
            << QStringList{"radio", "--port"} << 2 << "Il manque une valeur après : --port";
        QTest::newRow("radio option unknown") << QStringList{"radio", "--baud", "9600"} << 2
                                              << "Argument en trop (voir --help) : --baud";
        // A wrong command line is status 2 for every command, and says what is wrong.
        QTest::newRow("empty folder") << QStringList{"--dir", "", "--station", "F1ABC", "sort"} << 2
                                      << "Il manque une valeur après : --dir\n";
        QTest::newRow("empty file to import")
            << QStringList{"--station", "F4ABC", "import-adif", ""} << 2
            << "Il manque une valeur après : import-adif\n";
        // Giving an option twice is refused, even when the second comes after the command.
        QTest::newRow("folder given twice")
            << QStringList{"--dir", "/tmp", "--station", "F4ABC", "--dir", "/var", "sort"} << 2
            << "Option donnée deux fois (voir --help) : --dir\n";
        QTest::newRow("station given twice")
            << QStringList{"--station", "F4ABC", "sort", "--station", "F1ABC"} << 2
            << "Option donnée deux fois (voir --help) : --station\n";
        QTest::newRow("date given twice")
            << QStringList{"--station", "F4ABC",    "export-adif", "--standard",
                           "--since",   "01/01/16", "--since",     "02/01/16"}
            << 2 << "Option donnée deux fois (voir --help) : --since\n";
        QTest::newRow("export with an operand too many")
            << QStringList{"--station", "F4ABC", "export-adif", "extra"} << 2
            << "Argument en trop (voir --help) : extra\n";
        QTest::newRow("contacted sites with an unknown option")
            << QStringList{"--station", "F4ABC", "contacted-sites", "--bogus"} << 2
            << "Argument en trop (voir --help) : --bogus\n";
        // A negative count is refused with the value shown.
        QTest::newRow("negative count of spots")
            << QStringList{"--station",      "F4ABC",   "spots", "--cluster",
                           "localhost:7300", "--count", "-5"}
            << 2 << "Un nombre entier positif est attendu après : --count -5\n";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        Fixture f;
        // Every failure must leave the log byte for byte as it was.
        const QByteArray before = test::readBytes(f.log);

        const Run run = f.run(arguments);

        QCOMPARE(run.exitCode, exitCode);
        // contains() is used because some messages go on with a path or a second line.
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(test::readBytes(f.log), before);
    }

    // The window's update and its messages; the exit status says whether the station has the
    // server's list.
    void updateSites_tellsTheRevisionOrTheFailure()
    {
        Fixture f;
        test::LocalHttpServer server;
        server.body = NewSiteList;
        {
            // The store is scoped, so it is finished before the tool reads the settings file.
            IniSettingsStore store(f.settingsFile());
            Settings(store).setText(services::hostSetting(Service::SiteList),
                                    server.host().toStdString());
        }
        const auto list = SiteList(f.folder).path();

        // runServing keeps the event loop turning, so the LocalHttpServer in this process can
        // answer.
        const Run updated = f.runServing(f.withStation({"update-sites"}));
        QCOMPARE(updated.exitCode, 0);
        QCOMPARE(updated.err, "La liste des sites à été mise à jour Rev 002 01/02/23\n");
        // The list on disk is exactly the server's body.
        QCOMPARE(test::readBytes(list), server.body);
        QCOMPARE(IniSettingsStore(f.settingsFile()).read("Setup F4ABC", "Revision_Liste", ""),
                 std::string("Rev 002 01/02/23;;;"));

        // The same revision a second time is a success that changes nothing.
        const Run same = f.runServing(f.withStation({"update-sites"}));
        QCOMPARE(same.exitCode, 0);
        QCOMPARE(same.err, "La liste est à la derniere révision   (Rev 002 01/02/23)\n");

        const QByteArray kept = server.body;
        // A 404 answer is status 1, and the list keeps the bytes it had.
        server.status = 404;
        server.body = "<html>Not Found</html>";
        const Run failed = f.runServing(f.withStation({"update-sites"}));
        QCOMPARE(failed.exitCode, 1);
        QCOMPARE(failed.err, QStringLiteral("Le serveur de la liste des sites a répondu par "
                                            "l'erreur 404 ; la liste reste telle qu'elle était\n"));
        QCOMPARE(test::readBytes(list), kept);
        // Three runs made three requests, one each.
        QCOMPARE(server.requests.size(), 3);
    }

    void help_listsTheCommands()
    {
        Fixture f;
        const Run run = f.run({"--help"});
        QCOMPARE(run.exitCode, 0);
        // Each command appears in the help on stdout.
        for (const char* command :
             {"export-adif", "import-adif FICHIER", "sort", "refresh-names", "update-sites",
              "radio [--model N] [--port PORT]", "--version             la version du programme"})
            QVERIFY(run.out.contains(command));
    }

    // The version answers before anything else, with no station stored, wherever it stands.
    void version_printsTheProgramVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // --version is accepted alone, after a command, and with a station that has no log.
        QTest::newRow("alone") << QStringList{"--version"};
        QTest::newRow("after a command") << QStringList{"sort", "--version"};
        QTest::newRow("with an unknown station") << QStringList{"--station", "F9ZZZ", "--version"};
    }

    void version_printsTheProgramVersion()
    {
        QFETCH(QStringList, arguments);
        Fixture f;
        const QByteArray before = test::readBytes(f.log);

        const Run run = f.run(arguments);

        QCOMPARE(run.exitCode, 0);
        // ZUZ_PROGRAM_VERSION is a string macro joined to the literal at compile time.
        QCOMPARE(run.out, QStringLiteral("qor_zuz_cli " ZUZ_PROGRAM_VERSION "\n"));
        QCOMPARE(run.err, QString());
        QCOMPARE(test::readBytes(f.log), before);
        // No settings file is created, so --version answers before any settings are read.
        QVERIFY(!QFile::exists(f.settingsFile()));
    }

    // The radio of the settings, behind rigctld, needs no station; the options name another.
    void radio_printsFrequencyBandAndMode()
    {
        Fixture f;
        test::Rigctld daemon;
        QVERIFY(daemon.start());
        // The dial is set to 14,074,000 Hz in USB.
        QVERIFY(daemon.turnDial(14'074'000, "USB"));
        {
            IniSettingsStore store(f.settingsFile());
            Settings settings(store);
            // The model and the port are stored in the settings, which is where radio reads them
            // when no option is given.
            settings.setNumber(setting::RadioModel, 2);
            settings.setText(setting::RadioPort, daemon.address().toStdString());
        }
        // Neither --station nor --dir is given, so the radio needs no station log.
        const Run stored = f.run({"radio"});
        QCOMPARE(stored.err, QString());
        QCOMPARE(stored.exitCode, 0);
        // The frequency is printed in kHz with three decimals: 14,074,000 Hz gives 14074.000. It
        // is followed by the band and the mode.
        QCOMPARE(stored.out, QStringLiteral("14074.000\t14 Mhz\tUSB\n"));

        // Hamlib's dummy radio starts on 145 MHz FM; the stored port is not its.
        const Run dummy = f.run({"radio", "--model", "1"});
        // An option naming another model is used in place of the stored radio.
        QCOMPARE(dummy.exitCode, 0);
        QCOMPARE(dummy.out, QStringLiteral("145000.000\t144 Mhz\tFM\n"));
    }

    // The report commands print what the windows show, in UTF-8.

    void contactedSites_printsTheLinesAndTheCount()
    {
        Fixture f;
        // There are two contacts of FFF-0025, KB with its QSL received and KA without, plus one
        // contact of 3D2FF-0001.
        test::writeLines(f.log, {SiteContact.callsign("KB").reference("FFF-0025").qslReceived(),
                                 SiteContact.callsign("KA").reference("FFF-0025"),
                                 SiteContact.callsign("KC").reference("3D2FF-0001")});
        const Run run = f.run(f.withStation({"contacted-sites"}));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        const QStringList lines = run.out.split('\n');
        // There are four pieces: two site lines, the count line, and the empty text after the
        // final newline.
        QCOMPARE(lines.size(), 4);
        // One line per site, in reference order, so 3D2FF-0001 comes before FFF-0025. For FFF-0025
        // the line names KA, not KB, which was logged first.
        QCOMPARE(lines.at(0).mid(11, 23), QStringLiteral("3D2FF-0001 KC          "));
        QCOMPARE(lines.at(1).mid(11, 23), QStringLiteral("FFF-0025   KA          "));
        // Every site line is 143 characters wide.
        QCOMPARE(lines.at(1).size(), 143);
        QCOMPARE(lines.at(2), QStringLiteral(" 2 sites contactés"));
    }

    void contactedSites_save_writesTheReportAndTellsItsName()
    {
        Fixture f;
        // The --save report is written from the fixture's own log.
        const Run run = f.run(f.withStation({"contacted-sites", "--save"}));
        const QString name =
            "F4ABC_Sites_ZUZ_Contactes_" + QDate::currentDate().toString("dd_MM_yyyy") + ".txt";
        const auto path = f.folder / name.toStdString();
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "Le fichier a été enregistré sous le nom : " +
                              QString::fromStdString(path.string()) + "\n");
        const QByteArray report = test::readBytes(path);
        // The saved report is in the log's single-byte encoding, where é is the one byte E9, not
        // the UTF-8 of the printed output.
        QVERIFY(report.contains(" Sites ZUZ contact\xE9s par F4ABC au "));
        QVERIFY(report.contains("FFF-0025   F1AAA"));

        // Any option other than --save is an extra argument.
        const Run wrong = f.run(f.withStation({"contacted-sites", "--keep"}));
        QCOMPARE(wrong.exitCode, 2);
        QCOMPARE(wrong.err, QStringLiteral("Argument en trop (voir --help) : --keep\n"));
    }

    void score_printsBothCountsOfThePrefix()
    {
        Fixture f;
        // There are two FFF sites, 0025 and 0110, with one of them confirmed through KA's QSL.
        // IFF-0025 belongs to another prefix.
        test::writeLines(f.log, {SiteContact.callsign("KA").reference("FFF-0025").qslReceived(),
                                 SiteContact.callsign("KB").reference("FFF-0025"),
                                 SiteContact.callsign("KC").reference("FFF-0110"),
                                 SiteContact.callsign("KD").reference("IFF-0025").qslReceived()});
        const Run run = f.run(f.withStation({"score", "fff"}));
        QCOMPARE(run.exitCode, 0);
        // The prefix is given in lower case and still counts 2 contacted sites and 1 confirmed.
        QCOMPARE(run.out, QStringLiteral("Site FFF contactés 2\nSite FFF confirmés 1\n"));
    }

    void prefixes_printTheListLines()
    {
        Fixture f;
        // Four contacts of three prefixes, two of them on ONFF sites.
        test::writeLines(f.log, {SiteContact.callsign("KA").reference("ONFF-0123"),
                                 SiteContact.callsign("KB").reference("3D2FF-0001"),
                                 SiteContact.callsign("KC").reference("FFF-0025"),
                                 SiteContact.callsign("KD").reference("ONFF-0001")});
        const Run run = f.run(f.withStation({"prefixes"}));
        QCOMPARE(run.exitCode, 0);
        // FFF stands only on the first site line, which the prefix lookup never reads.
        QCOMPARE(run.out,
                 QStringLiteral(" 3D2FF Réserve de Fidji\n   FFF \n  ONFF Hautes Fagnes\n"));
    }

    void search_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("message");
        QTest::newRow("part of a callsign")
            << QStringList{"--call", "f5"} << 0 << QStringList{"1", "3"} << "";
        QTest::newRow("whole reference")
            << QStringList{"--ref", "onff-0123"} << 0 << QStringList{"2"} << "";
        QTest::newRow("short number finds nothing")
            << QStringList{"--ref", "FFF-25"} << 0 << QStringList{} << "Pas de QSO trouvé\n";
        // Only the third contact is on 144 Mhz.
        QTest::newRow("band") << QStringList{"--band", "144 Mhz"} << 0 << QStringList{"3"} << "";
        QTest::newRow("callsign too long")
            << QStringList{"--call", "F5ABCDEFGHIJK"} << 1 << QStringList{}
            << "12 caracteres maxi pour l'indicatif\n";
        QTest::newRow("unknown criterion") << QStringList{"--mode", "CW"} << 2 << QStringList{}
                                           << "Argument en trop (voir --help) : --mode\n";
    }

    void search()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, numbers);
        QFETCH(QString, message);
        Fixture f;
        test::writeLines(f.log,
                         {SiteContact.callsign("F5ABC").reference("FFF-0025"),
                          SiteContact.callsign("ON4XY").reference("ONFF-0123"),
                          SiteContact.callsign("EA/F5XY").reference("FFF-25").band("144 Mhz")});
        const Run run = f.run(f.withStation(QStringList{"search"} + arguments));
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.err, message);
        QStringList found;
        for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts))
            found << line.left(5).trimmed();
        QCOMPARE(found, numbers);
    }

    // The spots as they come, tab-separated, with their mark from the station's log right
    // after the site name, until the cluster closes or N are printed.
    void spots_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("clusterCloses");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QStringList>("printed");
        const auto award1 = [](const QString& mark) {
            // In an award spot, the log mark comes right after the site name, and the spot's
            // comment comes last.
            return "12:34\t14025.0\t14 Mhz\tF5XYZ/P\tFFF-0025\tMarais de la Vilaine\t" + mark +
                   "\tFFF-0025 CW";
        };
        // A spot with no reference has empty reference, name and mark fields. It is printed only
        // with --all.
        const QString other = "12:35\t7100.0\t7.0 Mhz\tI5ABC\t\t\t\ttnx QSO";
        const auto award2 = [](const QString& mark) {
            return "12:36\t3650.0\t3.5 Mhz\tON4ZZ\tONFF-0001\t\t" + mark + "\tONFF-0001 ssb";
        };
        // FFF-0025 worked on its band in CW; ONFF-1 on another band; FFF-0025 in SSB.
        const QStringList cwAndOtherBand{
            QString::fromStdString(SiteContact.callsign("F5XYZ").reference("FFF-0025")),
            QString::fromStdString(
                SiteContact.callsign("ON4ZZ").reference("ONFF-1").band("7.0 Mhz"))};
        const QStringList ssbOnTheBands{
            QString::fromStdString(SiteContact.callsign("F5XYZ").reference("FFF-0025").mode("SSB")),
            QString::fromStdString(
                SiteContact.callsign("ON4ZZ").reference("ONFF-0001").band("3.5 Mhz").mode("SSB"))};
        // With no log, both award spots are new sites.
        QTest::newRow("award spots until the close, no log")
            << QStringList{} << true << QStringList{}
            << QStringList{award1("new-site"), award2("new-site")};
        QTest::newRow("all spots until the close")
            << QStringList{"--all"} << true << QStringList{}
            << QStringList{award1("new-site"), other, award2("new-site")};
        // The connection stays open, so only the count ends the command after two spots.
        QTest::newRow("count ends an open connection")
            << QStringList{"--count", "2", "--all"} << false << QStringList{}
            << QStringList{award1("new-site"), other};
        // FFF-0025 was worked in CW on 14 Mhz, the spot's band, so it is worked. ONFF-1, logged on
        // 7.0 Mhz, counts as ONFF-0001, so the 3.5 Mhz spot is a new band.
        QTest::newRow("worked and new band") << QStringList{} << true << cwAndOtherBand
                                             << QStringList{award1("worked"), award2("new-band")};
        // FFF-0025 was logged in SSB, so its CW spot is a new mode. ONFF-0001 in SSB on 3.5 Mhz is
        // worked.
        QTest::newRow("new mode and worked") << QStringList{} << true << ssbOnTheBands
                                             << QStringList{award1("new-mode"), award2("worked")};
        // --new-only drops the worked FFF-0025 spot and prints only the new band.
        QTest::newRow("new only") << QStringList{"--new-only"} << true << cwAndOtherBand
                                  << QStringList{award2("new-band")};
        // The count stops after one printed spot, so spots left out by --new-only do not count.
        QTest::newRow("new only counts what it prints")
            << QStringList{"--new-only", "--count", "1"} << false << QStringList{}
            << QStringList{award1("new-site")};
    }

    void spots()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, clusterCloses);
        QFETCH(QStringList, logged);
        Fixture f;
        test::FakeCluster cluster;
        cluster.closeAfterScript = clusterCloses;
        std::vector<std::string> lines;
        for (const QString& line : logged)
            lines.push_back(line.toStdString());
        if (!lines.empty())
            test::writeLines(LogFile(f.folder, "F4ABC_P").path(), lines);

        // runServing keeps the event loop turning, so the FakeCluster in this process can answer.
        const Run run = f.runServing(QStringList{"--dir", QString::fromStdString(f.folder.string()),
                                                 "--station", "f4abc/p", "spots", "--cluster",
                                                 cluster.address()} +
                                     options);

        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QTEST(run.out.split('\n', Qt::SkipEmptyParts), "printed");
        // The cluster received a single login, the callsign in upper case with its slash kept.
        QCOMPARE(cluster.logins, QList<QByteArray>{"F4ABC/P"});
    }

    // A log that cannot be read marks nothing: every spot would read as new. The command
    // says so and fails at the first award spot.
    void spots_unreadableLog_fails()
    {
        Fixture f;
        test::FakeCluster cluster;
        const auto log = LogFile(f.folder, "F4ABC_P").path();
        // A folder stands where the log file should be, so the log cannot be read.
        std::filesystem::create_directories(log);
        const Run run = f.runServing(QStringList{"--dir", QString::fromStdString(f.folder.string()),
                                                 "--station", "f4abc/p", "spots", "--cluster",
                                                 cluster.address()});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QString::fromStdString(log.string())), qPrintable(run.err));
    }

    // The new marks are those of award spots: asking for all spots and the new only at
    // once is a wrong command line.
    void spots_newOnlyWithAll_isRefused()
    {
        Fixture f;
        const Run run =
            f.run(f.withStation({"spots", "--cluster", "127.0.0.1:7300", "--all", "--new-only"}));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("Argument en trop (voir --help) : --all\n"));
    }

    void spots_unreachableCluster_fails()
    {
        Fixture f;
        quint16 port = 0;
        {
            // The port is taken and then freed when probe goes out of scope, so connecting to it
            // is refused.
            QTcpServer probe; // a port nothing listens on any more
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort();
        }
        const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
        const Run run = f.runServing(f.withStation({"spots", "--cluster", address}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        // The cause of the connection failure follows in brackets and is not compared.
        QVERIFY2(run.err.startsWith("Le cluster ne répond pas : " + address + " ("),
                 qPrintable(run.err));
    }

    void spots_wrongOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no operand")
            << QStringList{"spots"} << 2 << "Il manque une valeur après : spots\n";
        QTest::newRow("no cluster") << QStringList{"spots", "--all", "--count", "3"} << 2
                                    << "Il manque une valeur après : --cluster\n";
        QTest::newRow("cluster without its value")
            << QStringList{"spots", "--all", "--cluster"} << 2
            << "Il manque une valeur après : --cluster\n";
        QTest::newRow("address without port")
            << QStringList{"spots", "--cluster", "localhost"} << 2
            << "Adresse du cluster invalide, attendu hôte:port : localhost\n";
        QTest::newRow("count zero")
            << QStringList{"spots", "--cluster", "localhost:7300", "--count", "0"} << 2
            << "Un nombre entier positif est attendu après : --count 0\n";
        QTest::newRow("unknown option")
            << QStringList{"spots", "--cluster", "localhost:7300", "--mode", "CW"} << 2
            << "Argument en trop (voir --help) : --mode\n";
        QTest::newRow("cluster given twice")
            << QStringList{"spots", "--cluster", "localhost:7300", "--cluster", "localhost:7301"}
            << 2 << "Option donnée deux fois (voir --help) : --cluster\n";
        // --wait and --timeout are refused together, the second reading as an extra argument.
        QTest::newRow("wait and a time-out")
            << QStringList{"spots", "--cluster", "localhost:7300", "--wait", "--timeout", "5"} << 2
            << "Argument en trop (voir --help) : --timeout\n";
    }

    void spots_wrongOptions()
    {
        QFETCH(QStringList, arguments);
        Fixture f;
        const Run run = f.run(f.withStation(arguments));
        QTEST(run.exitCode, "exitCode");
        QTEST(run.err, "message");
        // A refused command line prints nothing on stdout.
        QCOMPARE(run.out, QString());
    }

    // Two users import into one shared folder whose lock file neither may open (a folder
    // stands in its place here, as root opens any file): both are refused, the log keeps
    // every contact it had, none is written without the lock.
    void importsThatCannotLock_areRefused()
    {
        Fixture f;
        const auto lock = f.log.string() + ".lock";
        // A folder takes the place of the lock file, so opening the lock fails for both processes.
        std::filesystem::create_directory(lock);
        const QByteArray before = test::readBytes(f.log);
        const std::filesystem::path adif = f.folder / "one.adi";
        test::writeBytes(adif, "<CALL:4>NEW1 <QSO_DATE:8>20200101 <TIME_ON:4>1200 <BAND:3>20m "
                               "<MODE:3>SSB <SIG:8>FFF-0025 <EOR>\n");
        QObject owner;
        QList<QProcess*> processes;
        // Both imports are started before either is waited for, so they run at the same time.
        for (int i = 0; i < 2; ++i)
            processes << f.start(
                f.withStation({"import-adif", QString::fromStdString(adif.string())}), &owner);
        for (QProcess* process : processes) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 1);
            // The refusal ends with the cause, naming the lock path and the system's error text.
            QVERIFY(QString::fromUtf8(process->readAllStandardError())
                        .endsWith("Le log ne peut pas être verrouillé contre les autres "
                                  "programmes ; rien n'a été changé : " +
                                  QString::fromStdString(f.log.string()) +
                                  "\nCause : écriture impossible (" + QString::fromStdString(lock) +
                                  " : Is a directory)\n"));
        }
        QCOMPARE(test::readBytes(f.log), before);
    }

    // The owner made the log read-only: as root the system would let it be written, the
    // tools do not, and the mode stays.
    void readOnlyLog_isRefusedByEveryTool_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("sort") << QStringList{"sort"};
        QTest::newRow("refresh-names") << QStringList{"refresh-names"};
        QTest::newRow("import-adif") << QStringList{
            "import-adif",
            QString::fromStdString((ImportCases / "standard_references" / "input.adi").string())};
    }

    void readOnlyLog_isRefusedByEveryTool()
    {
        QFETCH(QStringList, command);
        Fixture f;
        // Mode 0444 leaves the log readable by all and writable by no one.
        std::filesystem::permissions(f.log, std::filesystem::perms(0444));
        const QByteArray before = test::readBytes(f.log);
        const Run run = f.run(f.withStation(command));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.err.endsWith("Le log est en lecture seule, son propriétaire l'a protégé ; rien "
                             "n'a été changé : " +
                             QString::fromStdString(f.log.string()) + "\n"),
            qPrintable(run.err));
        QCOMPARE(test::readBytes(f.log), before);
        // The tool leaves the file's mode as it was.
        QCOMPARE(std::filesystem::status(f.log).permissions(), std::filesystem::perms(0444));
    }

    // A log saved as UTF-8 by another tool: its accented lines are longer than a record.
    void utf8Log_isRefusedNamingTheLine()
    {
        Fixture f;
        QByteArray accented = QByteArray::fromStdString(
            Contact.callsign("F5XYZ").date("03/01/16").siteName("ETANG DE LA ROCHE").qslSent());
        accented.replace("ETANG", "\xC3\x89TANG");
        const QByteArray log =
            QByteArray::fromStdString(Contact.callsign("F2BBB").date("02/01/16")) + "\n" +
            accented + "\n";
        test::writeBytes(f.log, log);
        for (const char* command : {"sort", "refresh-names"}) {
            const Run run = f.run(f.withStation({command}));
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.err,
                     "Le log ne peut pas être réécrit sans abîmer une de ses lignes ; rien "
                     "n'a été changé : " +
                         QString::fromStdString(f.log.string()) +
                         "\nLigne 2 : texte UTF-8 d'un autre programme, le log est en "
                         "Windows-1252 : " +
                         QString::fromUtf8(accented) + "\n");
            QCOMPARE(test::readBytes(f.log), log);
        }
    }

    // What is not a regular file is not read: a device never ends, a pipe blocks; a file
    // beyond the size allowed is refused with the limit.
    void notARegularFile_isNotRead_data()
    {
        QTest::addColumn<QString>("logOrImport");
        QTest::addColumn<QString>("message");
        const QString adifRefused = "Le fichier ADIF ne peut pas être lu ; rien n'a été importé : ";
        QTest::newRow("import of /dev/zero") << "/dev/zero"
                                             << "Cause : ce n'est pas un fichier ordinaire\n";
        QTest::newRow("import of a pipe") << "pipe"
                                          << "Cause : ce n'est pas un fichier ordinaire\n";
        // The import file is 513 MB, one beyond the 512 MB limit named in the message.
        QTest::newRow("import of 513 MB") << "large"
                                          << "Cause : plus de 512 Mo, la taille permise\n";
        // Here the log itself is a pipe, read by sort.
        QTest::newRow("log that is a pipe") << "log"
                                            << "Cause : ce n'est pas un fichier ordinaire\n";
    }

    void notARegularFile_isNotRead()
    {
        QFETCH(QString, logOrImport);
        QFETCH(QString, message);
        Fixture f;
        QString file = logOrImport;
        const std::filesystem::path made = f.folder / "made.adi";
        if (logOrImport == "pipe" || logOrImport == "log") {
            const auto pipe = logOrImport == "log" ? f.log : made;
            // The file is removed first because mkfifo fails on an existing path.
            std::filesystem::remove(pipe);
            QCOMPARE(::mkfifo(pipe.c_str(), 0644), 0);
            file = QString::fromStdString(made.string());
        } else if (logOrImport == "sites") {
            test::writeLines(f.log, {Contact.callsign("F1AAA").date("01/01/16")}); // no name
            std::filesystem::resize_file(SiteList(f.folder).path(), std::uintmax_t(40) << 20);
        } else if (logOrImport == "large") {
            test::writeBytes(made, "<EOR>");
            // 513 << 20 is 513 × 1,048,576 = 537,919,488 bytes.
            std::filesystem::resize_file(made, std::uintmax_t(513) << 20); // sparse: no disk
            file = QString::fromStdString(made.string());
        }
        const Run run = f.run(f.withStation(
            logOrImport == "log" ? QStringList{"sort"} : QStringList{"import-adif", file}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith(message), qPrintable(run.err));
    }

    // The server's answer replaces the list only when it reads as a site list of about as
    // many sites; the message says why it did not.
    void updateSites_refusesWhatIsNoSiteList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("withoutLength");
        QTest::addColumn<QString>("message");
        const QString notAList = "La réponse du serveur n'est pas une liste des sites (%1) ; la "
                                 "liste reste telle qu'elle était\n";
        const QByteArray revision = "Rev 003 01/03/23;;;;;;;\r\n";
        QTest::newRow("revision line, then a web page")
            << revision + "<html><body>Not here</body></html>\r\n"
            << false << notAList.arg("ligne 2 : pas de ligne de titres");
        QByteArray noise;
        // These are 50 × 1024 = 51,200 bytes from a fixed formula, with no line of titles after
        // the revision.
        for (int i = 0; i < 50 * 1024; ++i)
            noise += char((i * 7919 + i / 13) % 256);
        QTest::newRow("revision line, then 50 KB of bytes")
            << revision + noise << false << notAList.arg("ligne 2 : pas de ligne de titres");
        QTest::newRow("revision line alone")
            << revision << false << notAList.arg("ligne 2 : pas de ligne de titres");
        QTest::newRow("list cut, sent without length")
            << NewSiteList.left(NewSiteList.size() - 12) << true
            << notAList.arg("ligne 5 : pas une ligne de site");
        QTest::newRow("far fewer sites")
            << NewSiteList.left(NewSiteList.indexOf("FFF-0002")) << false
            << "La nouvelle liste ne compte que 1 sites, l'actuelle en compte 3 : elle n'a pas été "
               "installée, la liste reste telle qu'elle était\n";
    }

    void updateSites_refusesWhatIsNoSiteList()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, withoutLength);
        QFETCH(QString, message);
        Fixture f;
        test::LocalHttpServer server;
        server.body = body;
        server.withoutLength = withoutLength;
        {
            IniSettingsStore store(f.settingsFile());
            Settings(store).setText(services::hostSetting(Service::SiteList),
                                    server.host().toStdString());
        }
        const auto list = SiteList(f.folder).path();
        const QByteArray before = test::readBytes(list);

        const Run run = f.runServing(f.withStation({"update-sites"}));

        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, message);
        QCOMPARE(test::readBytes(list), before);
        // A refused answer stores no revision, so the default unset comes back.
        QCOMPARE(IniSettingsStore(f.settingsFile()).read("Setup F4ABC", "Revision_Liste", "unset"),
                 std::string("unset"));
    }

    // Each reason the list cannot come reads differently.
    void updateSites_tellsWhyNoListCame_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("message");
        quint16 port = 0;
        {
            QTcpServer probe; // a port nothing listens on any more
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort();
        }
        // The message shows the full address that was built from the malformed host.
        QTest::newRow("malformed address")
            << "http//lists example"
            << "L'adresse du serveur de la liste des sites est invalide ; la liste reste telle "
               "qu'elle était : http//lists example/QOR_ZUZ/Liste_Sites.csv\n";
        // A port with no listener gives a refused connection, which is read as no Internet access.
        QTest::newRow("network down") << QStringLiteral("http://127.0.0.1:%1").arg(port)
                                      << "Attention pas d'acces à Internet (Connection refused)\n";
    }

    void updateSites_tellsWhyNoListCame()
    {
        QFETCH(QString, host);
        QFETCH(QString, message);
        Fixture f;
        {
            IniSettingsStore store(f.settingsFile());
            Settings(store).setText(services::hostSetting(Service::SiteList), host.toStdString());
        }
        const Run run = f.runServing(f.withStation({"update-sites"}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, message);
    }

    // A cluster that takes the connection and says nothing: the command ends after the
    // silence allowed (two minutes unless --timeout says less), with a message and status 1.
    void spots_silentCluster_endsAfterTheTimeout()
    {
        Fixture f;
        test::FakeCluster cluster;
        // With an empty script and no close, the cluster accepts the connection and sends nothing.
        cluster.script = {};
        cluster.closeAfterScript = false;
        const Run run = f.runServing(f.withStation(
            {"spots", "--cluster", cluster.address(), "--count", "5", "--timeout", "1"}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        // --timeout 1 ends the wait after one silent second, with status 1.
        QCOMPARE(run.err, "Le cluster n'a rien envoyé depuis 1 s, fin de l'attente : " +
                              cluster.address() + "\n");
    }

    void help_listsTheReportCommands()
    {
        Fixture f;
        const Run run = f.run({"--help"});
        for (const char* command :
             {"contacted-sites [--save]", "score PREFIXE", "prefixes",
              "search --call INDICATIF | --ref REFERENCE | --band BANDE",
              "spots --cluster HÔTE:PORT [--all | --new-only] [--count N]", "--new-only"})
            QVERIFY2(run.out.contains(command), command);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough for QProcess, the
// local servers and the event loop.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
