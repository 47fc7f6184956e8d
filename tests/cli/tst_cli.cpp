// qor_zuz_cli run as a script would: each command on a program folder of its own, the
// stored station and its language as defaults, and the exit status of each failure.

#include "FakeCluster.h"
#include "IniSettingsStore.h"
#include "LocalHttpServer.h"
#include "LogLineBuilder.h"
#include "Rigctld.h"
#include "TestFiles.h"
#include "common/TextFile.h"
#include "help/ProgramVersion.h"
#include "log/LogFile.h"
#include "sites/SiteList.h"
#include "station/Settings.h"
#include "web/ServiceAddresses.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;

namespace {

const std::filesystem::path ImportCases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_import";

const test::LogLineBuilder Contact =
    test::LogLineBuilder().reference("FFF-0025").time("12:00").mode("SSB").band("14 Mhz");

// The contacts of the report commands, each with its callsign and site reference.
const test::LogLineBuilder SiteContact =
    test::LogLineBuilder().date("12/03/16").time("18:34").mode("CW").band("14 Mhz");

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
    std::filesystem::path log{LogFile(folder, "F4ABC").path()};

    Fixture()
    {
        std::filesystem::create_directories(folder);
        std::filesystem::copy(ImportCases / SiteList::FileName, SiteList(folder).path());
        test::writeLines(log, {Contact.callsign("F2BBB").date("02/01/16"),
                               Contact.callsign("F1AAA").date("01/01/16")});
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

    // Starts the tool without waiting for it, with the fixture's home and folder.
    QProcess* start(const QStringList& arguments, QObject* parent) const
    {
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
        QObject owner;
        QProcess* process = start(arguments, &owner);
        if (!QTest::qWaitFor([&] { return process->state() == QProcess::NotRunning; }, 60000))
            return {};
        return {process->exitCode(), QString::fromUtf8(process->readAllStandardOutput()),
                QString::fromUtf8(process->readAllStandardError())};
    }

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
        QTest::newRow("two stations") << QStringList{"F1AAA", "F2BBB"};
        QTest::newRow("one station") << QStringList{"F1AAA", "F1AAA"};
    }

    void parallelImports_loseNothing()
    {
        QFETCH(QStringList, stations);
        Fixture f;
        QStringList original;
        for (const QString& station : QStringList{"F1AAA", "F2BBB"}) {
            std::vector<std::string> lines;
            for (int i = 0; i < 3000; ++i) {
                const QString callsign = station.left(2) + "O" + QString::number(i);
                original << callsign;
                lines.push_back(Contact.callsign(callsign.toStdString()).date("01/01/16"));
            }
            test::writeLines(f.folder / LogFile::fileName(station.toStdString()), lines);
        }
        const std::filesystem::path adif = f.folder / "one.adi";
        test::writeBytes(adif, "<CALL:4>NEW1 <QSO_DATE:8>20200101 <TIME_ON:4>1200 <BAND:3>20m "
                               "<MODE:3>SSB <SIG:8>FFF-0025 <EOR>\n");

        QMap<QString, int> imported;
        for (int round = 0; round < 10; ++round) {
            QObject owner;
            QList<QProcess*> processes;
            for (const QString& station : stations)
                processes << f.start({"--dir", QString::fromStdString(f.folder.string()),
                                      "--station", station, "import-adif",
                                      QString::fromStdString(adif.string())},
                                     &owner);
            for (int i = 0; i < processes.size(); ++i) {
                QVERIFY(processes[i]->waitForFinished(60000));
                const QString err = QString::fromUtf8(processes[i]->readAllStandardError());
                if (processes[i]->exitCode() == 0)
                    ++imported[stations[i]];
                else // the only failure allowed: the other program held the log too long
                    QVERIFY2(err.contains("Le log est utilisé par un autre programme"),
                             qPrintable(err));
            }
        }
        QVERIFY(imported.value("F1AAA") + imported.value("F2BBB") > 0);
        for (const QString& station : QStringList{"F1AAA", "F2BBB"}) {
            const QStringList callsigns =
                callsignsOf(f.folder / LogFile::fileName(station.toStdString()));
            for (const QString& callsign :
                 original.filter(QRegularExpression("^" + station.left(2))))
                QVERIFY2(callsigns.contains(callsign), qPrintable(station + " lost " + callsign));
            QCOMPARE(callsigns.count("NEW1"), imported.value(station));
            QCOMPARE(callsigns.size(), 3000 + imported.value(station));
        }
        const auto leftovers = QDir(QString::fromStdString(f.folder.string()))
                                   .entryList({"*.tmp-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList{});
    }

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

    // The standard export of an upload: the contacts of one site from a date.
    void exportAdif_standard_selectsTheUpload_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("records");
        const QString written = "Fichier ADIF standard écrit : %1 (%2 QSO)\n";
        QTest::newRow("whole log") << QStringList{"--standard"} << 0 << written << 2;
        QTest::newRow("since a date")
            << QStringList{"--standard", "--since", "02/01/16"} << 0 << written << 1;
        QTest::newRow("one site") << QStringList{"--reference", "FFF-25", "--standard"} << 0
                                  << written << 2;
        QTest::newRow("nothing selected")
            << QStringList{"--standard", "--reference", "ONFF-0123"} << 1
            << "Aucun QSO ne répond à la sélection ; aucun fichier n'a été écrit\n"
            << 0;
        QTest::newRow("wrong date") << QStringList{"--standard", "--since", "2016-01-02"} << 1
                                    << "La date doit être au format JJ/MM/AA\n"
                                    << 0;
        QTest::newRow("selection without --standard")
            << QStringList{"--since", "02/01/16"} << 1
            << "Argument en trop (voir --help) : --since\n"
            << 0;
        QTest::newRow("value missing") << QStringList{"--standard", "--reference"} << 1
                                       << "Il manque une valeur après : --reference\n"
                                       << 0;
    }

    void exportAdif_standard_selectsTheUpload()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(int, records);
        Fixture f;
        const Run run = f.run(f.withStation(QStringList{"export-adif"} + options));
        const auto file =
            f.folder / ("F4ABC_ZUZ_ADIF3_" +
                        QDate::currentDate().toString("dd_MM_yyyy").toStdString() + ".adi");
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.err, message.arg(QString::fromStdString(file.string())).arg(records));
        QCOMPARE(std::filesystem::exists(file), records > 0);
        if (records > 0)
            QCOMPARE(test::readBytes(file).count("<EOR>"), records);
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

    void importAdif_printsEachDefaultOnceWithItsCount()
    {
        Fixture f;
        const Run run = f.run(f.withStation(
            {"import-adif",
             QString::fromStdString((ImportCases / "missing_fields" / "input.adi").string())}));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.endsWith("Date absente, remplacée par 01/01/2000 (2 QSO concernés)\n"
                                 "Heure absente, remplacée par 00:00 (2 QSO concernés)\n"
                                 "Indicatif absent, remplacé par FXXXX (2 QSO concernés)\n"
                                 "Bande absente, remplacée par 1.8 Mhz (2 QSO concernés)\n"));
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
        stored.setStationCallsign("F4ABC");
        stored.setLanguage("F4ABC", Language::Anglais);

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
        QTest::newRow("empty station")
            << QStringList{"--station", "", "sort"} << 2 << "Vous devez entrer un indicatif";
        QTest::newRow("station with a blank") << QStringList{"--station", "F1 ABC", "sort"} << 2
                                              << "L'indicatif ne doit comporter que des lettres";
        QTest::newRow("station too long") << QStringList{"--station", "F1ABCDEFGHIJK", "sort"} << 2
                                          << "12 caracteres maxi pour l'indicatif";
        QTest::newRow("no site-list server") << QStringList{"--station", "F4ABC", "update-sites"}
                                             << 1 << "Attention pas d'acces à Internet";
        QTest::newRow("station with a dot") << QStringList{"--station", "../F4ABC", "sort"} << 2
                                            << "L'indicatif ne doit comporter que des lettres";
        QTest::newRow("no radio set") << QStringList{"radio"} << 1 << "Aucune radio réglée";
        QTest::newRow("radio model unknown") << QStringList{"radio", "--model", "999999"} << 1
                                             << "Modèle de radio inconnu de Hamlib : 999999";
        const test::Rigctld notStarted;
        QTest::newRow("radio silent")
            << QStringList{"radio", "--model", "2", "--port", notStarted.address()} << 1
            << "La radio ne répond pas : " + notStarted.address();
        QTest::newRow("radio model not a number") << QStringList{"radio", "--model", "IC-7300"} << 1
                                                  << "Un nombre entier est attendu après : --model";
        QTest::newRow("radio option without value")
            << QStringList{"radio", "--port"} << 1 << "Il manque une valeur après : --port";
        QTest::newRow("radio option unknown") << QStringList{"radio", "--baud", "9600"} << 1
                                              << "Argument en trop (voir --help) : --baud";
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

    // The window's update and its messages; the exit status says whether the station has the
    // server's list.
    void updateSites_tellsTheRevisionOrTheFailure()
    {
        Fixture f;
        test::LocalHttpServer server;
        server.body = "Rev 002 01/02/23;;;;;;;\r\ntitles;;;\r\nFFF-0001;a;New;FFF\r\n";
        {
            IniSettingsStore store(f.settingsFile());
            Settings(store).setText(services::hostSetting(Service::SiteList),
                                    server.host().toStdString());
        }
        const auto list = SiteList(f.folder).path();

        const Run updated = f.runServing(f.withStation({"update-sites"}));
        QCOMPARE(updated.exitCode, 0);
        QCOMPARE(updated.err, "La liste des sites à été mise à jour Rev 002 01/02/23\n");
        QCOMPARE(test::readBytes(list), server.body);
        QCOMPARE(IniSettingsStore(f.settingsFile()).read("Setup F4ABC", "Revision_Liste", ""),
                 std::string("Rev 002 01/02/23;;;"));

        const Run same = f.runServing(f.withStation({"update-sites"}));
        QCOMPARE(same.exitCode, 0);
        QCOMPARE(same.err, "La liste est à la derniere révision   (Rev 002 01/02/23)\n");

        const QByteArray kept = server.body;
        server.status = 404;
        server.body = "<html>Not Found</html>";
        const Run failed = f.runServing(f.withStation({"update-sites"}));
        QCOMPARE(failed.exitCode, 1);
        QCOMPARE(failed.err, QStringLiteral("Attention pas d'acces à Internet\n"));
        QCOMPARE(test::readBytes(list), kept);
        QCOMPARE(server.requests.size(), 3);
    }

    void help_listsTheCommands()
    {
        Fixture f;
        const Run run = f.run({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* command :
             {"export-adif", "import-adif FICHIER", "sort", "refresh-names", "update-sites",
              "radio [--model N] [--port PORT]", "--version             la version du programme"})
            QVERIFY(run.out.contains(command));
    }

    // The version answers before anything else, with no station stored, wherever it stands.
    void version_printsTheProgramVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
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
        QCOMPARE(run.out, QStringLiteral("qor_zuz_cli " ZUZ_PROGRAM_VERSION "\n"));
        QCOMPARE(run.err, QString());
        QCOMPARE(test::readBytes(f.log), before);
        QVERIFY(!QFile::exists(f.settingsFile()));
    }

    // The radio of the settings, behind rigctld, needs no station; the options name another.
    void radio_printsFrequencyBandAndMode()
    {
        Fixture f;
        test::Rigctld daemon;
        QVERIFY(daemon.start());
        QVERIFY(daemon.turnDial(14'074'000, "USB"));
        {
            IniSettingsStore store(f.settingsFile());
            Settings settings(store);
            settings.setNumber(setting::RadioModel, 2);
            settings.setText(setting::RadioPort, daemon.address().toStdString());
        }
        const Run stored = f.run({"radio"});
        QCOMPARE(stored.err, QString());
        QCOMPARE(stored.exitCode, 0);
        QCOMPARE(stored.out, QStringLiteral("14074.000\t14 Mhz\tUSB\n"));

        // Hamlib's dummy radio starts on 145 MHz FM; the stored port is not its.
        const Run dummy = f.run({"radio", "--model", "1"});
        QCOMPARE(dummy.exitCode, 0);
        QCOMPARE(dummy.out, QStringLiteral("145000.000\t144 Mhz\tFM\n"));
    }

    // The report commands print what the windows show, in UTF-8.

    void contactedSites_printsTheLinesAndTheCount()
    {
        Fixture f;
        test::writeLines(f.log, {SiteContact.callsign("KB").reference("FFF-0025").qslReceived(),
                                 SiteContact.callsign("KA").reference("FFF-0025"),
                                 SiteContact.callsign("KC").reference("3D2FF-0001")});
        const Run run = f.run(f.withStation({"contacted-sites"}));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        const QStringList lines = run.out.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0).mid(11, 23), QStringLiteral("3D2FF-0001 KC          "));
        QCOMPARE(lines.at(1).mid(11, 23), QStringLiteral("FFF-0025   KA          "));
        QCOMPARE(lines.at(1).size(), 143);
        QCOMPARE(lines.at(2), QStringLiteral(" 2 sites contactés"));
    }

    void contactedSites_save_writesTheReportAndTellsItsName()
    {
        Fixture f;
        const Run run = f.run(f.withStation({"contacted-sites", "--save"}));
        const QString name =
            "F4ABC_Sites_ZUZ_Contactes_" + QDate::currentDate().toString("dd_MM_yyyy") + ".txt";
        const auto path = f.folder / name.toStdString();
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "Le fichier a été enregistré sous le nom : " +
                              QString::fromStdString(path.string()) + "\n");
        const QByteArray report = test::readBytes(path);
        QVERIFY(report.contains(" Sites ZUZ contact\xE9s par F4ABC au "));
        QVERIFY(report.contains("FFF-0025   F1AAA"));

        const Run wrong = f.run(f.withStation({"contacted-sites", "--keep"}));
        QCOMPARE(wrong.exitCode, 1);
        QCOMPARE(wrong.err, QStringLiteral("Argument en trop (voir --help) : --keep\n"));
    }

    void score_printsBothCountsOfThePrefix()
    {
        Fixture f;
        test::writeLines(f.log, {SiteContact.callsign("KA").reference("FFF-0025").qslReceived(),
                                 SiteContact.callsign("KB").reference("FFF-0025"),
                                 SiteContact.callsign("KC").reference("FFF-0110"),
                                 SiteContact.callsign("KD").reference("IFF-0025").qslReceived()});
        const Run run = f.run(f.withStation({"score", "fff"}));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Site FFF contactés 2\nSite FFF confirmés 1\n"));
    }

    void prefixes_printTheListLines()
    {
        Fixture f;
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
        QTest::newRow("band") << QStringList{"--band", "144 Mhz"} << 0 << QStringList{"3"} << "";
        QTest::newRow("callsign too long")
            << QStringList{"--call", "F5ABCDEFGHIJK"} << 1 << QStringList{}
            << "12 caracteres maxi pour l'indicatif\n";
        QTest::newRow("unknown criterion") << QStringList{"--mode", "CW"} << 1 << QStringList{}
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

    // The spots as they come, tab-separated, until the cluster closes or N are printed.
    void spots_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("clusterCloses");
        QTest::addColumn<QStringList>("printed");
        const QString award1 =
            "12:34\t14025.0\t14 Mhz\tF5XYZ/P\tFFF-0025\tMarais de la Vilaine\tFFF-0025 CW";
        const QString other = "12:35\t7100.0\t7.0 Mhz\tI5ABC\t\t\ttnx QSO";
        const QString award2 = "12:36\t3650.0\t3.5 Mhz\tON4ZZ\tONFF-0001\t\tONFF-0001 ssb";
        QTest::newRow("award spots until the close")
            << QStringList{} << true << QStringList{award1, award2};
        QTest::newRow("all spots until the close")
            << QStringList{"--all"} << true << QStringList{award1, other, award2};
        QTest::newRow("count ends an open connection")
            << QStringList{"--count", "2", "--all"} << false << QStringList{award1, other};
    }

    void spots()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, clusterCloses);
        Fixture f;
        test::FakeCluster cluster;
        cluster.closeAfterScript = clusterCloses;

        const Run run = f.runServing(QStringList{"--dir", QString::fromStdString(f.folder.string()),
                                                 "--station", "f4abc/p", "spots", "--cluster",
                                                 cluster.address()} +
                                     options);

        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QTEST(run.out.split('\n', Qt::SkipEmptyParts), "printed");
        QCOMPARE(cluster.logins, QList<QByteArray>{"F4ABC/P"});
    }

    void spots_unreachableCluster_fails()
    {
        Fixture f;
        quint16 port = 0;
        {
            QTcpServer probe; // a port nothing listens on any more
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort();
        }
        const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
        const Run run = f.runServing(f.withStation({"spots", "--cluster", address}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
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
        QTest::newRow("no cluster") << QStringList{"spots", "--all", "--count", "3"} << 1
                                    << "Il manque une valeur après : --cluster\n";
        QTest::newRow("cluster without its value")
            << QStringList{"spots", "--all", "--cluster"} << 1
            << "Il manque une valeur après : --cluster\n";
        QTest::newRow("address without port")
            << QStringList{"spots", "--cluster", "localhost"} << 1
            << "Adresse du cluster invalide, attendu hôte:port : localhost\n";
        QTest::newRow("count zero")
            << QStringList{"spots", "--cluster", "localhost:7300", "--count", "0"} << 1
            << "Argument en trop (voir --help) : --count 0\n";
        QTest::newRow("unknown option")
            << QStringList{"spots", "--cluster", "localhost:7300", "--mode", "CW"} << 1
            << "Argument en trop (voir --help) : --mode\n";
    }

    void spots_wrongOptions()
    {
        QFETCH(QStringList, arguments);
        Fixture f;
        const Run run = f.run(f.withStation(arguments));
        QTEST(run.exitCode, "exitCode");
        QTEST(run.err, "message");
        QCOMPARE(run.out, QString());
    }

    void help_listsTheReportCommands()
    {
        Fixture f;
        const Run run = f.run({"--help"});
        for (const char* command : {"contacted-sites [--save]", "score PREFIXE", "prefixes",
                                    "search --call INDICATIF | --ref REFERENCE | --band BANDE",
                                    "spots --cluster HÔTE:PORT [--all] [--count N]"})
            QVERIFY2(run.out.contains(command), command);
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
