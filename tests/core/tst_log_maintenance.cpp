// The log tools as the operator meets them: the questions, the file dialog and the
// messages of sort, export, import and refresh, in the station's language, and what each
// leaves behind when something is missing.

#include "core/log/LogFile.h"
#include "core/log/LogMaintenance.h"
#include "core/log/QsoRecord.h"
#include "core/sites/SiteList.h"
#include "support/FixedClock.h"
#include "support/LogLineBuilder.h"
#include "support/ScriptedPrompt.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;
using Result = LogMaintenance::Result;

// Registering these enums with Qt's meta-type system lets QTest data columns and QFETCH carry
// ExistingFile and Result values; addColumn for these types needs it.
Q_DECLARE_METATYPE(zuz::LogMaintenance::ExistingFile)
Q_DECLARE_METATYPE(zuz::LogMaintenance::Result)

namespace {

// The site list every fixture copies comes from this folder, set at build time through
// ZUZ_TEST_DATA_DIR.
const std::filesystem::path ImportCases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_import";
// The log-changed callback pushes this marker into the same list as the shown messages, so a test
// sees where the change of the log falls among them.
constexpr const char* LogChanged = "(log changed)";

// Reference, time, mode and band are fixed here; each test adds only the callsign and date it
// needs.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().reference("FFF-0025").time("12:00").mode("SSB").band("14 Mhz");

// A program folder with the site list of the import cases, the station F4ABC and the tools
// in the given language; every change of the log is noted among the messages.
struct Fixture {
    // Members are initialised in declaration order, so dir must come before folder, which reads
    // its path.
    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString()};
    test::ScriptedPrompt prompt;
    test::FixedClock clock;
    // The log and the tools both use the folder and station F4ABC, so a test reads back what a
    // tool wrote.
    LogFile log{folder, "F4ABC"};
    // The tools are built in the constructor because the language is a parameter; prompt and clock
    // are declared earlier, so they already exist when passed in.
    LogMaintenance tools;

    // French is the default, so every test that does not choose a language expects French
    // messages.
    explicit Fixture(Language language = Language::Francais)
        : tools(prompt, clock, folder, "F4ABC", language)
    {
        // Only the site list is put in the folder; no log is created, so each test decides whether
        // one exists.
        std::filesystem::copy(ImportCases / SiteList::FileName, SiteList(folder).path());
        // The callback captures this and writes into the same list as the messages, so message
        // order checks also cover when the log changed.
        tools.setLogChanged([this] { prompt.shown << LogChanged; });
    }

    QString logPath() const { return QString::fromStdString(log.path().string()); }
};

} // namespace

class LogMaintenanceTest : public QObject {
    Q_OBJECT

private slots:
    // The number picks one of the four tools in the chain of conditions below: 0 sort, 1 export, 2
    // import, 3 refresh.
    void everyTool_withoutLog_saysSoAndCreatesNothing_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("sort") << 0;
        QTest::newRow("export") << 1;
        QTest::newRow("import") << 2;
        QTest::newRow("refresh") << 3;
    }

    // With no log, every tool fails with the one French message, and counting a single entry in
    // the folder, the site list, shows that nothing was left behind.
    void everyTool_withoutLog_saysSoAndCreatesNothing()
    {
        QFETCH(int, tool);
        Fixture f;
        const Result result = tool == 0   ? f.tools.SortLog()
                              : tool == 1 ? f.tools.exportAdif()
                              : tool == 2 ? f.tools.importAdif()
                                          : f.tools.RefreshSiteNames();
        QCOMPARE(result, Result::Failed);
        QCOMPARE(f.prompt.shown,
                 QStringList{"Le log de cette station n'existe pas : " + f.logPath()});
        QVERIFY(!f.log.exists());
        QCOMPARE(std::distance(std::filesystem::directory_iterator(f.folder), {}), 1);
    }

    // The lines are written out of date order; afterwards only the change marker is shown and the
    // 01/01/16 contact comes first.
    void SortLog_sortsSilently()
    {
        Fixture f;
        test::writeLines(f.log.path(), {Contact.callsign("F2BBB").date("02/01/16"),
                                        Contact.callsign("F1AAA").date("01/01/16")});
        QCOMPARE(f.tools.SortLog(), Result::Done);
        QCOMPARE(f.prompt.shown, QStringList{LogChanged});
        QCOMPARE(f.log.readLines()->front().substr(0, 5), std::string("F1AAA"));
    }

    // The date in the file name comes from the fixed clock, so the expected name is the same in
    // every run and every language.
    void exportAdif_tellsTheFileName_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("French")
            << Language::Francais
            << "Le fichier a été enregistré sous le nom : F4ABC_ZUZ_03_04_2016.adi";
        QTest::newRow("Italian")
            << Language::Italien
            << "Il file è stato salvato con il nome : F4ABC_ZUZ_03_04_2016.adi";
        QTest::newRow("English") << Language::Anglais
                                 << "The file was saved under the name : F4ABC_ZUZ_03_04_2016.adi";
    }

    void exportAdif_tellsTheFileName()
    {
        QFETCH(Language, language);
        QFETCH(QString, message);
        Fixture f(language);
        test::writeLines(f.log.path(), {Contact.callsign("F1AAA").date("01/01/16")});

        QCOMPARE(f.tools.exportAdif(), Result::Done);
        QCOMPARE(f.prompt.shown, QStringList{message});
        QVERIFY(std::filesystem::exists(f.folder / "F4ABC_ZUZ_03_04_2016.adi"));
    }

    // A folder under the export's name makes the write fail; the message names the full path and
    // the cause from the system.
    void exportAdif_thatCannotWrite_saysSo()
    {
        Fixture f(Language::Anglais);
        test::writeLines(f.log.path(), {Contact.callsign("F1AAA").date("01/01/16")});
        std::filesystem::create_directory(f.folder / "F4ABC_ZUZ_03_04_2016.adi");

        QCOMPARE(f.tools.exportAdif(), Result::Failed);
        QCOMPARE(
            f.prompt.shown,
            QStringList{"The ADIF file could not be written; nothing was saved: " +
                        QString::fromStdString((f.folder / "F4ABC_ZUZ_03_04_2016.adi").string()) +
                        "\nCause: cannot be written (Is a directory)"});
    }

    // An export never replaces a file without consent: the window asks, No by default; a
    // script keeps the file and fails unless told to replace it.
    void exports_ofAnExistingFile_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<LogMaintenance::ExistingFile>("existingFile");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("message"); // %1 is the file as the export names it
        using Existing = LogMaintenance::ExistingFile;
        // The question and refusal are French because the fixture's default language is French.
        const QString question = "Le fichier %1 existe déjà. Le remplacer ?";
        const QString kept =
            "Le fichier existe déjà ; rien n'a été écrit (--replace le remplace) : %1";
        // Each of the four cases runs for both the ADIF and the standard export, giving eight
        // rows.
        for (const bool standard : {false, true}) {
            const char* kind = standard ? "standard, " : "ADIF, ";
            // Asked and answered No, the export is cancelled and the earlier file stays.
            QTest::addRow("%sasked, No", kind)
                << standard << Existing::Ask << 0 << Result::Cancelled << question;
            QTest::addRow("%sasked, Yes", kind)
                << standard << Existing::Ask << 1 << Result::Done << question;
            // Keep asks nothing and fails with the refusal naming the file.
            QTest::addRow("%skept", kind)
                << standard << Existing::Keep << -1 << Result::Failed << kept;
            // Replace asks nothing; the empty message skips the message check.
            QTest::addRow("%sreplaced", kind)
                << standard << Existing::Replace << -1 << Result::Done << QString();
        }
    }

    void exports_ofAnExistingFile()
    {
        QFETCH(bool, standard);
        QFETCH(LogMaintenance::ExistingFile, existingFile);
        QFETCH(int, answer);
        QFETCH(Result, result);
        QFETCH(QString, message);
        Fixture f;
        test::writeLines(f.log.path(), {Contact.callsign("F1AAA").date("01/01/16")});
        const std::string name =
            standard ? "F4ABC_ZUZ_ADIF3_03_04_2016.adi" : "F4ABC_ZUZ_03_04_2016.adi";
        const auto file = f.folder / name;
        // Known content lets the test tell afterwards whether the file was replaced.
        test::writeBytes(file, "an earlier export\r\n");
        f.tools.setExistingFile(existingFile);
        // An answer is queued only for rows that expect a question.
        if (answer >= 0)
            f.prompt.answers << (answer == 1);

        QCOMPARE(standard ? f.tools.exportStandardAdif({}) : f.tools.exportAdif(), result);

        // The standard export names the file by its full path, the ADIF export by its name alone,
        // so the expected message differs.
        const QString shown = QString::fromStdString(standard ? file.string() : name);
        if (!message.isEmpty())
            QCOMPARE(f.prompt.shown.value(0), message.arg(shown));
        // When a question is asked, its default answer must be No.
        QCOMPARE(f.prompt.defaultAnswers,
                 answer >= 0 ? QList{UserPrompt::Answer::No} : QList<UserPrompt::Answer>{});
        // The earlier content must survive exactly when the result is not Done: cancelled and
        // failed exports leave the file.
        QCOMPARE(test::readBytes(file) == "an earlier export\r\n", result != Result::Done);
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // Answering No to the warning cancels the import before any file dialog opens.
    void importAdif_warnsFirst()
    {
        Fixture f;
        f.log.CreateLogFile();
        f.prompt.answers << false;

        QCOMPARE(f.tools.importAdif(), Result::Cancelled);
        QCOMPARE(f.prompt.shown,
                 QStringList{"ATTENTION la référence ZUZ doit se trouver dans le champ <SIG>\r\n"
                             "        Le nom de la référence ZUZ doit se trouver dans le champ "
                             "<SIG_INFO>\r\n"
                             "        Le format de la référence ZUZ doit etre : 'FFF-012'\r\n"
                             "                        Continuer ?"});
        QVERIFY(f.prompt.fileDialogs.isEmpty());
    }

    // The warning is accepted, but no file is queued, so the dialog returns nothing and the import
    // is cancelled.
    void importAdif_withoutAFile_asksForOne()
    {
        Fixture f(Language::Italien);
        f.log.CreateLogFile();
        f.prompt.answers << true;

        QCOMPARE(f.tools.importAdif(), Result::Cancelled);
        // The dialog opens in the program folder, where the logs and exports are.
        QCOMPARE(f.prompt.fileDialogs,
                 QStringList{"Importare il log in formato ADIF|.adi (adi)|*.adi|" +
                             QString::fromStdString(f.folder.string())});
        // mid(1) skips the warning, the first message shown.
        QCOMPARE(f.prompt.shown.mid(1), QStringList{"selectionnez un fichier ou quitter"});
    }

    // Each language gives a singular form for one contact and a plural form for many.
    void importAdif_reportsDefaultsOnceThenRefusals_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("many");
        QTest::addColumn<QString>("refusals");
        QTest::addColumn<QString>("summary");
        QTest::newRow("French") << Language::Francais << " (1 QSO concerné)"
                                << " (10000 QSO concernés)"
                                << "1 QSO non importé(s), référence(s) invalide(s)"
                                << "Importation terminée : 10000 QSO ajouté(s), 0 déjà dans le "
                                   "log, 1 refusé(s)";
        QTest::newRow("Italian") << Language::Italien << " (1 QSO interessato)"
                                 << " (10000 QSO interessati)"
                                 << "1 QSO non importato(i), referenza(e) non valida(e)"
                                 << "Importazione terminata: 10000 QSO aggiunto(i), 0 già nel "
                                    "log, 1 rifiutato(i)";
        QTest::newRow("English") << Language::Anglais << " (1 QSO concerned)"
                                 << " (10000 QSOs concerned)"
                                 << "1 QSO Not imported, reference(s) invalid(s)"
                                 << "Import finished: 10000 QSO(s) added, 0 already in the log, "
                                    "1 refused";
    }

    // One record lacks every reported field, all 10,000 lack the band, one is refused: each
    // message comes once, after the log has changed, with the number of contacts it
    // concerns, however many records lacked the field; the closing count comes last. The
    // 9,999 records alike took a default, so none is taken for a copy of another.
    void importAdif_reportsDefaultsOnceThenRefusals()
    {
        QFETCH(Language, language);
        QFETCH(QString, one);
        QFETCH(QString, many);
        QFETCH(QString, refusals);
        QFETCH(QString, summary);
        Fixture f(language);
        f.log.CreateLogFile();
        const auto file = f.folder / "input.adi";
        // After the header, the first record has only a valid reference, so it lacks date, time,
        // call and band; the second carries K-1234, an invalid reference, and is refused; the loop
        // adds 9,999 records that lack only the band. That gives 10,001 records, 10,000 added and
        // 1 refused.
        std::vector<std::string> adif = {"<EOH>", "<SIG:8>FFF-0025 <EOR>", "<SIG:6>K-1234 <EOR>"};
        for (int i = 1; i < 10000; ++i)
            adif.push_back(
                "<CALL:5>F4AAA <QSO_DATE:8>20101015 <TIME_ON:4>1838 <SIG:8>FFF-0025 <EOR>");
        // Written one record per line, as an ADIF file from another program would be.
        test::writeLines(file, adif);
        f.prompt.answers << true;
        // The queued file answers the file dialog, so the import reads this file without a dialog
        // being shown.
        f.prompt.files << QString::fromStdString(file.string());

        QCOMPARE(f.tools.importAdif(), Result::Done);
        // After the warning, the change marker comes first, then one message per missing field,
        // the refusals and the summary; the band message counts all 10,000 added records.
        QCOMPARE(f.prompt.shown.mid(1),
                 (QStringList{LogChanged, "Date absente, remplacée par 01/01/2000" + one,
                              "Heure absente, remplacée par 00:00" + one,
                              "Indicatif absent, remplacé par FXXXX" + one,
                              "Bande absente, remplacée par 1.8 Mhz" + many, refusals, summary}));
        // The log holds the 10,000 added records and not the refused one.
        QCOMPARE(f.log.readLines()->size(), std::size_t(10000));
    }

    void importAdif_failures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cause");
        // The file exists but holds no record, so the message carries no cause.
        QTest::newRow("no record")
            << QByteArray("nothing here\r\n") << "No QSO in this ADIF file; nothing was imported: "
            << "";
        // Empty content means the file is never written, so reading it fails with not found.
        QTest::newRow("missing") << QByteArray()
                                 << "The ADIF file cannot be read; nothing was imported: "
                                 << "\nCause: file or folder not found (No such file or directory)";
    }

    void importAdif_failures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, cause);
        Fixture f(Language::Anglais);
        f.log.CreateLogFile();
        const auto file = f.folder / "input.adi";
        if (!content.isEmpty())
            test::writeLines(file, {content.toStdString()});
        f.prompt.answers << true;
        f.prompt.files << QString::fromStdString(file.string());

        QCOMPARE(f.tools.importAdif(), Result::Failed);
        QCOMPARE(f.prompt.shown.mid(1),
                 QStringList{message + QString::fromStdString(file.string()) + cause});
    }

    // Only Italian and English are listed: both still get the French message the test name
    // describes.
    void RefreshSiteNames_saysItIsDoneInFrench_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Italian") << Language::Italien;
        QTest::newRow("English") << Language::Anglais;
    }

    void RefreshSiteNames_saysItIsDoneInFrench()
    {
        QFETCH(Language, language);
        Fixture f(language);
        test::writeLines(f.log.path(), {Contact.callsign("F1AAA").date("01/01/16")});

        QCOMPARE(f.tools.RefreshSiteNames(), Result::Done);
        QCOMPARE(f.prompt.shown,
                 (QStringList{LogChanged, "Mise à jour du nom des sites términée"}));
        // Only the first 20 characters, the length of the expected name, are compared.
        QCOMPARE(QsoRecord::fromLine(f.log.readLines()->front()).siteName.substr(0, 20),
                 std::string("MARAIS DE LA VILAINE"));
    }

    // With the site list removed, the refresh fails and shows only the message naming the list;
    // the change marker never appears.
    void RefreshSiteNames_withoutSiteList_leavesTheLog()
    {
        Fixture f(Language::Anglais);
        test::writeLines(f.log.path(), {Contact.callsign("F1AAA").date("01/01/16")});
        std::filesystem::remove(SiteList(f.folder).path());

        QCOMPARE(f.tools.RefreshSiteNames(), Result::Failed);
        QCOMPARE(f.prompt.shown,
                 QStringList{"The site list cannot be read; download it first: " +
                             QString::fromStdString(SiteList(f.folder).path().string()) +
                             "\nCause: file or folder not found (No such file or directory)"});
    }
};

// QTEST_GUILESS_MAIN gives a main without a GUI application, and the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(LogMaintenanceTest)
#include "tst_log_maintenance.moc"
