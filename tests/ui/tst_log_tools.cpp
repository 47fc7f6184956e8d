// The log tools from the main window: each reloads the list from the file it changed,
// selects the last contact and, where the menu entry says so, resets the entry; the
// import shows a progress window that can stop it.

#include "core/log/ListLine.h"
#include "core/sites/SiteList.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/UserInput.h"
#include "ui/app/LogTools.h"
#include "ui/common/MessageBoxPrompt.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTimer>

using namespace zuz;
using test::MainFixture;
namespace keyboard = test::keyboard;

namespace {

// Folder of the import cases under the test data directory set at build time; the site list and
// each case's input.adi are read from it.
const std::filesystem::path ImportCases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_import";

// The contacts of the log, on one site at the same hour; each test gives the rest.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .reference("FFF-0025")
                                         .time("10:15")
                                         .mode("CW")
                                         .band("7.0 Mhz")
                                         .reports("599", "579");

// The main window of station F4ABC started on a log of two contacts out of order, with
// the site list of the import cases, and the tools built on it.
struct Fixture : MainFixture {
    // Stays null until the constructor has called start(); every test dereferences it without
    // checking.
    LogTools* tools = nullptr; // the main window's own

    // The order matters: the station callsign is set before its log is written, and the log and
    // site list are in place before start(), so the window loads both when it opens.
    Fixture()
    {
        settings.setStationCallsign("F4ABC");
        // F2BBB is written first but dated 02/01/16, a day after F1AAA, so a sort by date puts
        // F1AAA on top. Only F2BBB has a site name; F1AAA gets one from the site list when the
        // names are refreshed.
        test::writeLines(logPath("F4ABC"),
                         {Contact.callsign("F2BBB").date("02/01/16").siteName("ETANG DE THAU"),
                          Contact.callsign("F1AAA").date("01/01/16")});
        // Copies the site list to the path where a SiteList on the program directory reads it.
        // With the default copy options, std::filesystem::copy throws if that file already exists.
        std::filesystem::copy(ImportCases / SiteList::FileName,
                              SiteList(context.programDirectory).path());
        start();
        // findChild returns null when the window has no LogTools child.
        tools = main->findChild<LogTools*>();
    }

    QAbstractItemModel* list() const { return find<QListView>("Liste_WCA")->model(); }
    // Reads the display text of column 0. An index past the last row is invalid, so its data is an
    // empty QVariant and the text is empty.
    QString row(int index) const { return list()->index(index, 0).data().toString(); }
    QString callsignField() const { return find<QLineEdit>("Ind_A")->text(); }

    // The list line of the last row is the selected contact.
    bool lastRowSelected() const
    {
        // On an empty list the index is -1, which reads as an empty string, so the check then
        // compares the selected line with "".
        const QString last = row(list()->rowCount() - 1);
        return QString::fromStdString(main->selectedLine()) == last;
    }
};

} // namespace

// Each private slot runs as one test, and a slot ending in _data supplies the rows for the test of
// the same name.
class LogToolsTest : public QObject {
    Q_OBJECT

private slots:
    // The sort shows no message, puts F1AAA (01/01/16) before F2BBB, selects F2BBB as the last row
    // and keeps its callsign in the entry field, so sorting does not reset the entry.
    void SortLog_showsTheSortedLogWithItsLastContactSelected()
    {
        Fixture f;
        f.tools->SortLog();

        QVERIFY(f.prompt.shown.isEmpty());
        QCOMPARE(f.list()->rowCount(), 2);
        QVERIFY(f.row(0).contains("F1AAA"));
        QVERIFY(f.lastRowSelected());
        QCOMPARE(f.callsignField(), QStringLiteral("F2BBB"));
    }

    // The message gives only the file name, while the file itself is written in the program
    // directory.
    void exportAdif_tellsTheFileName()
    {
        Fixture f;
        f.tools->exportAdif();

        QCOMPARE(f.prompt.shown,
                 QStringList{"Le fichier a été enregistré sous le nom : F4ABC_ZUZ_03_04_2016.adi"});
        QVERIFY(std::filesystem::exists(f.context.programDirectory / "F4ABC_ZUZ_03_04_2016.adi"));
    }

    // The menu asks which contacts go into the upload, as typed in its two fields, and
    // writes them. A field that is not well formed is refused while the dialog stays open on
    // it with its text; Escape then writes nothing.
    void exportStandardAdif_writesTheSelectedContacts_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("refusedField"); // empty when the dialog closes
        QTest::addColumn<QString>("file");         // the file written
        // Both contacts share reference FFF-0025, and only F2BBB is dated on or after 02/01/16, so
        // one QSO is written. The short lower-case "fff-25" matches FFF-0025, which also appears
        // in the file name.
        QTest::newRow("one site from a day on")
            << "02/01/16"
            << "fff-25"
            << "Fichier ADIF standard écrit : %1 (1 QSO)"
            << ""
            << "F4ABC_ZUZ_ADIF3_03_04_2016_FFF-0025_since_02_01_2016.adi";
        // With both fields empty, both contacts are written and the name has no reference or date
        // suffix.
        QTest::newRow("everything") << ""
                                    << ""
                                    << "Fichier ADIF standard écrit : %1 (2 QSO)"
                                    << ""
                                    << "F4ABC_ZUZ_ADIF3_03_04_2016.adi";
        // Single-digit day and month are not the JJ/MM/AA form, so the date field is refused.
        QTest::newRow("wrong date") << "2/1/16"
                                    << ""
                                    << "La date doit être au format JJ/MM/AA"
                                    << "Depuis"
                                    << "";
        // The form is right, but February has no 31st, so it fails a second, separate check.
        QTest::newRow("impossible date") << "31/02/24"
                                         << ""
                                         << "Cette date n'existe pas : vérifiez le jour et le mois"
                                         << "Depuis"
                                         << "";
        // Without its number the reference is refused, and the field is expected to hold "FFF",
        // the text in upper case.
        QTest::newRow("wrong reference") << "02/01/16"
                                         << "fff"
                                         << "La référence doit être de la forme FFF-0025"
                                         << "Reference"
                                         << "";
    }

    void exportStandardAdif_writesTheSelectedContacts()
    {
        QFETCH(QString, since);
        QFETCH(QString, reference);
        QFETCH(QString, message);
        QFETCH(QString, refusedField);
        QFETCH(QString, file);
        Fixture f;
        // Stays false if the dialog never becomes active or any keystroke fails, which makes
        // QVERIFY(typed) fail.
        bool typed = false;
        QString keptOpenOn;
        QString keptText;
        // trigger() blocks in the dialog's modal loop, so a zero timer is the way to run this
        // lambda while the dialog is open.
        QTimer::singleShot(0, [&] {
            auto* dialog = QApplication::activeModalWidget();
            if (!dialog || !keyboard::waitActive(dialog))
                return;
            auto* sinceField = dialog->findChild<QLineEdit*>("Depuis");
            auto* referenceField = dialog->findChild<QLineEdit*>("Reference");
            // The && chain stops at the first failed key. The last press uses keyboard::press's
            // default key on the reference field.
            typed = keyboard::type(sinceField, since) && keyboard::press(sinceField, Qt::Key_Tab) &&
                    keyboard::type(referenceField, reference) && keyboard::press(referenceField);
            // If the dialog is still visible after confirming, a field was refused; the focused
            // field and its text show which one.
            if (typed && dialog->isVisible()) {
                auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                keptOpenOn = focus ? focus->objectName() : QString();
                keptText = focus ? focus->text() : QString();
                typed = keyboard::press(focus, Qt::Key_Escape);
            }
            // Closing the dialog on failure lets trigger() return instead of leaving the test
            // stuck in the modal loop.
            if (!typed)
                dialog->close();
        });
        f.main->findChild<QAction*>("Mnu_Export_ADIF_Standard")->trigger();
        QVERIFY(typed);
        QCOMPARE(keptOpenOn, refusedField);
        // Only refused rows compare the kept text: the date as typed, the reference in upper case.
        if (!refusedField.isEmpty())
            QCOMPARE(keptText, refusedField == "Depuis" ? since : reference.toUpper());
        const auto written = f.context.programDirectory / file.toStdString();
        // %1 is filled with the full path only when a file is expected; refused rows expect the
        // plain message.
        QCOMPARE(f.prompt.shown,
                 QStringList{file.isEmpty()
                                 ? message
                                 : message.arg(QString::fromStdString(written.string()))});
        // The program directory must hold exactly the expected .adi file, or none at all, which
        // shows that Escape after a refusal writes nothing.
        const auto adiFiles =
            QDir(QString::fromStdString(f.context.programDirectory.string())).entryList({"*.adi"});
        QCOMPARE(adiFiles, file.isEmpty() ? QStringList{} : QStringList{file});
    }

    // An export whose file exists asks before replacing it, No by default; the old export
    // keeps its name, so a second one the same day asks, and so does the same selection.
    void export_ofAnExistingFile_asksFirst_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("replace");
        QTest::newRow("ADIF export, kept") << false << false;
        QTest::newRow("ADIF export, replaced") << false << true;
        QTest::newRow("standard export, kept") << true << false;
        QTest::newRow("standard export, replaced") << true << true;
    }

    void export_ofAnExistingFile_asksFirst()
    {
        QFETCH(bool, standard);
        QFETCH(bool, replace);
        Fixture f;
        // These are the names the plain export and the "everything" standard export produce, so
        // each export hits the existing file.
        const QString name =
            standard ? "F4ABC_ZUZ_ADIF3_03_04_2016.adi" : "F4ABC_ZUZ_03_04_2016.adi";
        const auto file = f.context.programDirectory / name.toStdString();
        // Known content, so the file can be checked afterwards to see whether it was replaced.
        test::writeBytes(file, "an earlier export\r\n");
        // The standard export's question names the full path, while the plain export's names the
        // file only.
        const QString shown = standard ? QString::fromStdString(file.string()) : name;
        // The queued answer to the replace question.
        f.prompt.answers << replace;
        if (standard) {
            // The standard export opens its selection dialog first; it is confirmed with its
            // fields empty, which selects everything and gives the name without a suffix.
            QTimer::singleShot(0, [] {
                if (auto* dialog = QApplication::activeModalWidget();
                    dialog && keyboard::waitActive(dialog))
                    QVERIFY(keyboard::press(QApplication::focusWidget()));
            });
        }

        f.main->findChild<QAction*>(standard ? "Mnu_Export_ADIF_Standard" : "Mnu_Export_ADIF")
            ->trigger();

        QCOMPARE(f.prompt.shown.value(0), "Le fichier " + shown + " existe déjà. Le remplacer ?");
        // Exactly one question was asked, and it defaulted to No.
        QCOMPARE(f.prompt.defaultAnswers, QList{UserPrompt::Answer::No});
        // A replacement adds the confirmation message after the question; a kept file shows only
        // the question.
        QCOMPARE(f.prompt.shown.size(), replace ? 2 : 1);
        QCOMPARE(test::readBytes(file) == "an earlier export\r\n", !replace);
        // Every prompt found a queued answer.
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    void importAdif_showsTheSortedLogAndResetsTheEntry()
    {
        Fixture f;
        // The true answers the opening warning, which becomes shown[0]; the queued file answers
        // the file dialog.
        f.prompt.answers << true;
        f.prompt.files << QString::fromStdString(
            (ImportCases / "dates_and_times" / "input.adi").string());

        f.tools->importAdif();

        // The warning, then the closing count.
        QCOMPARE(f.prompt.shown.mid(1),
                 QStringList{"Importation terminée : 2 QSO ajouté(s), 0 déjà dans le log, 0 "
                             "refusé(s)"});
        // The two contacts already in the log plus the two imported give 4 rows, sorted with F4AAA
        // first.
        QCOMPARE(f.list()->rowCount(), 4);
        QVERIFY(f.row(0).contains("F4AAA"));
        QVERIFY(f.lastRowSelected());
        QVERIFY(f.callsignField().isEmpty());
    }

    // The same file imported again adds nothing and says so.
    void importAdif_sameFileTwice_addsNothingTheSecondTime()
    {
        Fixture f;
        const QString file =
            QString::fromStdString((ImportCases / "dates_and_times" / "input.adi").string());
        // One answer and one file for each of the two imports.
        f.prompt.answers << true << true;
        f.prompt.files << file << file;
        f.tools->importAdif();
        // A snapshot after the first import; the messages are cleared so that only the second
        // import's remain.
        const QByteArray once = test::readBytes(f.logPath("F4ABC"));
        f.prompt.shown.clear();

        f.tools->importAdif();

        QCOMPARE(f.prompt.shown.mid(1),
                 QStringList{"Importation terminée : 0 QSO ajouté(s), 2 déjà dans le log, 0 "
                             "refusé(s)"});
        // The duplicates are not written, so the log is byte for byte the same.
        QCOMPARE(test::readBytes(f.logPath("F4ABC")), once);
        QCOMPARE(f.list()->rowCount(), 4);
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // Two records lack every reported field: each message comes once, with the count, over
    // the log that already shows the imported contacts.
    void importAdif_tellsEachDefaultOnceOverTheNewLog()
    {
        Fixture f;
        f.prompt.answers << true;
        f.prompt.files << QString::fromStdString(
            (ImportCases / "missing_fields" / "input.adi").string());
        QList<int> rowsWhileShown;
        // Records the row count after each message is shown.
        f.prompt.afterInform = [&] {
            rowsWhileShown << f.list()->rowCount();
        };

        f.tools->importAdif();

        QCOMPARE(f.prompt.shown.mid(1),
                 (QStringList{
                     "Date absente, remplacée par 01/01/2000 (2 QSO concernés)",
                     "Heure absente, remplacée par 00:00 (2 QSO concernés)",
                     "Indicatif absent, remplacé par FXXXX (2 QSO concernés)",
                     "Bande absente, remplacée par 1.8 Mhz (2 QSO concernés)",
                     "Importation terminée : 2 QSO ajouté(s), 0 déjà dans le log, 0 refusé(s)",
                 }));
        // QList<int>(5, 4) is five entries of 4: every message, from the first default message to
        // the count, was shown over the reloaded list.
        QCOMPARE(rowsWhileShown, QList<int>(5, 4));
    }

    void importAdif_notWanted_changesNothing()
    {
        Fixture f;
        const QByteArray before = test::readBytes(f.logPath("F4ABC"));
        // Refusing the opening question opens no file dialog, leaves the log as it was and leaves
        // the list unsorted, with F2BBB first.
        f.prompt.answers << false;

        f.tools->importAdif();

        QCOMPARE(test::readBytes(f.logPath("F4ABC")), before);
        QVERIFY(f.prompt.fileDialogs.isEmpty());
        QVERIFY(f.row(0).contains("F2BBB"));
    }

    void importAdif_stoppedFromItsProgressWindow_leavesTheLog()
    {
        Fixture f;
        const QByteArray before = test::readBytes(f.logPath("F4ABC"));
        f.prompt.answers << true;
        f.prompt.files << QString::fromStdString(
            (ImportCases / "freq_only" / "input.adi").string());
        QString label;
        // Runs once the import processes events, while its progress dialog exists; the cancel
        // stops the import from there.
        QTimer::singleShot(0, [&] {
            auto* progress = f.main->findChild<QProgressDialog*>();
            QVERIFY(progress);
            label = progress->labelText();
            progress->cancel();
        });

        f.tools->importAdif();

        QCOMPARE(label, QStringLiteral("Importation du fichier ADIF…"));
        QCOMPARE(f.prompt.shown.last(),
                 QStringLiteral("Importation annulée ; le log reste tel qu'il était"));
        QCOMPARE(test::readBytes(f.logPath("F4ABC")), before);
        // Once the import ends, no progress dialog is left as a child of the main window.
        QVERIFY(!f.main->findChild<QProgressDialog*>());
    }

    void RefreshSiteNames_showsTheNamesAndResetsTheEntry()
    {
        Fixture f;
        // The refresh keeps the file order. F2BBB keeps its name in row 0, and F1AAA in row 1 gets
        // its name from the copied site list.
        f.tools->RefreshSiteNames();

        QCOMPARE(f.prompt.shown, QStringList{"Mise à jour du nom des sites términée"});
        QVERIFY(f.row(1).contains("MARAIS DE LA VILAINE"));
        QVERIFY(f.row(0).contains("ETANG DE THAU"));
        QVERIFY(f.lastRowSelected());
        QVERIFY(f.callsignField().isEmpty());
    }

    void fileDialogFilter_asQtWritesIt_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // qtFilter turns "description|patterns" pairs into Qt's "description (patterns)". ";"
        // between patterns becomes a space, and entries are joined with ";;".
        QTest::newRow("the import's") << ".adi (adi)|*.adi"
                                      << ".adi (adi) (*.adi)";
        QTest::newRow("two entries, two patterns") << "ADIF|*.adi;*.adif|All|*.*"
                                                   << "ADIF (*.adi *.adif);;All (*.*)";
    }

    void fileDialogFilter_asQtWritesIt()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(MessageBoxPrompt::qtFilter(filter.toStdString()), expected);
    }
};

// QTEST_MAIN supplies main() and the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(LogToolsTest)
#include "tst_log_tools.moc"
