// Typing contacts into the main window with real keys, and saving, showing, modifying
// and deleting them.

#include "core/log/ListLine.h"
#include "core/log/LogLock.h"
#include "core/log/QsoRecord.h"
#include "core/sites/SiteList.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>

using namespace zuz;
using test::MainFixture;
namespace keyboard = test::keyboard;
using Lines = std::vector<std::string>;

namespace {

// Drives the main window's entry chain with key presses and mouse clicks through an EntryFixture,
// then checks what lands in the log file on disk, the list view, the field colours, the stored
// settings and the prompts raised. Each slot builds a fresh fixture that writes a log and a small
// site list before the window starts, so every test begins from known files. The helpers walk the
// chain in the window's field order, and each one returns false as soon as the focus is not where
// the chain should have left it. Prompt answers are queued before the action that asks, and the
// tests expect prompt.unexpected to stay empty. The clock-given date and time are expected as
// 03/04/16 and 18:38 in every test. Contact is the template line shared by all tests: 10:15, SSB,
// 14 Mhz, reports 59 and 59, site name MARAIS; each test derives its own contacts from it with
// callsign, reference and date.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .time("10:15")
                                         .mode("SSB")
                                         .band("14 Mhz")
                                         .reports("59", "59")
                                         .siteName("MARAIS");

// A station F4ABC with a log and a small site list, its main window started.
struct EntryFixture : MainFixture {
    // Everything the window reads is written before start(), so the window opens on this station,
    // this log and this site list.
    explicit EntryFixture(const Lines& log = {})
    {
        // F4ABC names both the log file and the settings section "Setup F4ABC" that the tests read
        // back through store.
        settings.setStationCallsign("F4ABC");
        // With the default empty `log`, the station starts with a log that holds no contacts.
        test::writeLines(logPath("F4ABC"), log);
        // After a revision line and a header line come two sites: FFF-0025 supplies the name
        // MARAIS DE LA VILAINE that several tests expect in Rem_A, and IFF-0001 is a second site
        // for the cases that must raise no alert.
        test::writeLines(SiteList(context.programDirectory).path(),
                         {"Rev 001 01/01/16;;;", "reference;status;name;program",
                          "FFF-0025;active;Marais de la Vilaine;FFF",
                          "IFF-0001;active;Parco del Ticino;IFF"});
        start();
    }

    // Types `text` over what the field holds and presses Enter, as the operator does.
    [[nodiscard]] bool enter(const char* name, const QString& text)
    {
        // The helper's result is returned unchanged, so a step that fails shows at the QVERIFY
        // wrapping the call instead of several steps later.
        return keyboard::replaceAndEnter(find(name), text);
    }

    // Sends a single key, Enter by default, without replacing the text, which is how a field is
    // passed exactly as it stands.
    [[nodiscard]] bool press(const char* name, Qt::Key key = Qt::Key_Return)
    {
        return keyboard::press(find(name), key);
    }

    // Walks a new contact through the chain up to the save button.
    [[nodiscard]] bool typeContact(const QString& callsign, const QString& prefix,
                                   const QString& number)
    {
        // Once the focus is on the mode, the remaining fields are only passed with Enter, so the
        // mode, band and reports keep the values the window preset.
        if (!typeContactUpTo("Mode_A", callsign, prefix, number))
            return false;
        // These are the chain's fields after the number and date, in order; if any press fails,
        // the walk stops there and reports false.
        for (const char* name : {"Mode_A", "Bande_A", "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"})
            if (!press(name))
                return false;
        // True only when the chain ended on the save button, ready for press("Valide_A") and a
        // queued answer.
        return keyboard::focusIsOn(find("Valide_A"));
    }

    // Types a new contact's callsign, reference and, in deferred entry, date and time: the
    // focus is then in the mode.
    [[nodiscard]] bool typeContactUpTo(const char* mode, const QString& callsign = "F5XYZ",
                                       const QString& prefix = "FFF",
                                       const QString& number = "0025")
    {
        // The || chain stops at the first refused field, so no further keys go to a field the
        // focus never reached.
        if (!enter("Ind_A", callsign) || !enter("Ref_A", prefix) || !enter("Num_A", number))
            return false;
        // Deferred entry adds typed date and time to the chain; in real time the clock fills them
        // and the chain skips them, so typing there would go astray.
        if (!main->realTimeMode() && (!enter("Date_A", "01/01/15") || !enter("Heure_A", "07:30")))
            return false;
        // `mode` is the name of the field that should hold the focus next; every caller passes
        // "Mode_A".
        return keyboard::focusIsOn(find(mode));
    }

    QString text(const char* name) const
    {
        // Combo boxes are read through currentText, so Mode_A and Bande_A are read the same way as
        // the line edits.
        if (auto* combo = qobject_cast<QComboBox*>(find(name)))
            return combo->currentText();
        return find<QLineEdit>(name)->text();
    }

    // The file is re-read on every call, so comparisons see what was actually written to disk, not
    // what the list shows.
    Lines logLines() const { return *LogFile(context.programDirectory, "F4ABC").readLines(); }
    QListView* list() const { return find<QListView>("Liste_WCA"); }

    // Clicks go to the viewport at the centre of the row's visual rectangle, in the coordinates
    // the view uses to find the row that was hit.
    void clickRow(int row) const { test::mouse::click(list()->viewport(), rowCentre(row)); }
    void doubleClickRow(int row) const
    {
        test::mouse::doubleClick(list()->viewport(), rowCentre(row));
    }
    QPoint rowCentre(int row) const
    {
        return list()->visualRect(list()->model()->index(row, 0)).center();
    }
    // The window marks state in the palette's Base colour: (192, 255, 192) for the field waiting
    // for input and (255, 255, 192) for a field already passed.
    QColor colour(const char* name) const { return find(name)->palette().color(QPalette::Base); }

    // The entry controls painted as waiting for input; one at most, the focused one.
    QStringList waitingFields() const
    {
        QStringList waiting;
        // All thirteen chain controls are scanned, so a second green field shows up in the result
        // instead of hiding behind the first.
        for (const char* name :
             {"Ind_A", "Ref_A", "Num_A", "Date_A", "Heure_A", "Mode_A", "Bande_A", "RST_A", "RST_B",
              "Rem_A", "QSL_A", "QSLE_A", "Valide_A"})
            if (colour(name) == QColor(192, 255, 192))
                waiting << name;
        return waiting;
    }
};

// Green marks the one field waiting for input and Yellow a field already passed, as the
// realTimeEntry checks on Ind_A and Ref_A show.
const QColor Green(192, 255, 192);
const QColor Yellow(255, 255, 192);

} // namespace

// Each private slot is one scenario with its own fixture; the _data slots feed the slot of the
// same name one row at a time.
class EntryWorkflowTest : public QObject {
    Q_OBJECT

private slots:
    // Real-time entry from the callsign to the save, against a log that already holds one contact,
    // ending with the exact text of the appended line.
    void realTimeEntry_walksTheChainAndAppends()
    {
        EntryFixture f({Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/17")});
        // The lower-case callsign is stored in capitals; Enter passes the focus to the prefix,
        // which turns green while the callsign turns yellow.
        QVERIFY(f.enter("Ind_A", "f5xyz/p"));
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F5XYZ/P"));
        QCOMPARE(f.main->focusWidget(), f.find("Ref_A"));
        QCOMPARE(f.colour("Ind_A"), Yellow);
        QCOMPARE(f.colour("Ref_A"), Green);
        QVERIFY(f.enter("Ref_A", "fff"));
        QVERIFY(f.enter("Num_A", "0025"));

        // The clock gives date and time, the site list the name; the focus jumps to the mode.
        QCOMPARE(f.text("Date_A"), QStringLiteral("03/04/16"));
        QCOMPARE(f.text("Heure_A"), QStringLiteral("18:38"));
        QVERIFY(!f.find("Date_A")->isEnabled());
        QCOMPARE(f.text("Rem_A"), QStringLiteral("MARAIS DE LA VILAINE"));
        QCOMPARE(f.main->focusWidget(), f.find("Mode_A"));
        QCOMPARE(f.colour("Mode_A"), Green);

        // CW presets both reports to 599 and stores its list index, 1, under "Mode Utilise" as
        // soon as the mode is passed.
        QVERIFY(f.enter("Mode_A", "cw"));
        QCOMPARE(f.text("RST_A"), QStringLiteral("599"));
        QCOMPARE(f.text("RST_B"), QStringLiteral("599"));
        QCOMPARE(f.store->read("Setup F4ABC", "Mode Utilise", ""), std::string("1"));
        // 1.8, 3.5, 7.0, 10, 14 Mhz: four steps down the list.
        for (int step = 0; step < 4; ++step)
            QVERIFY(f.press("Bande_A", Qt::Key_Down));
        for (const char* name : {"Bande_A", "RST_A", "RST_B", "Rem_A"})
            QVERIFY(f.press(name));
        // Space ticks the QSL check box; only the following Enter passes it.
        QVERIFY(f.press("QSL_A", Qt::Key_Space));
        QVERIFY(f.press("QSL_A"));
        QVERIFY(f.press("QSLE_A"));
        QVERIFY(f.find("Valide_A")->isEnabled());
        QCOMPARE(f.main->focusWidget(), f.find("Valide_A"));

        // The answer is queued before the key press because the question is asked during the press
        // itself.
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        QCOMPARE(f.prompt.shown.last(), QStringLiteral("Voulez vous enregistrer ces données ?"));
        const Lines lines = f.logLines();
        QCOMPARE(lines.size(), std::size_t(2));
        // The reference fills ten characters, and index 27 holds the repeat mark, blank here
        // because the log held only IFF-0001; the site name is padded and the line comes to 127
        // characters.
        QCOMPARE(QString::fromStdString(lines[1]),
                 "F5XYZ/P          FFF-0025   03/04/16 18:38 CW  14 Mhz  599 599 MARAIS DE LA "
                 "VILAINE" +
                     QString(41, ' ') + "*  ");
        QCOMPARE(lines[1].size(), std::size_t(127));

        // The list is the fresh image of the file, its last line selected, the entry reset.
        QCOMPARE(f.list()->model()->rowCount(), 2);
        // List lines are numbered from 1, so the new second line of the file is ListLine number 2.
        QCOMPARE(f.main->selectedLine(), ListLine::build(2, lines[1]));
        // After the save, the delete button applies to the line now selected and the save button
        // waits for a new chain.
        QVERIFY(f.find("Annule_Saisie")->isEnabled());
        QVERIFY(!f.find("Valide_A")->isEnabled());
        QVERIFY(f.text("Ind_A").isEmpty());
        QCOMPARE(f.main->focusWidget(), f.find("Ind_A"));
        // The mode and its reports carry over to the next contact, so a run of CW contacts needs
        // no retyping.
        QCOMPARE(f.text("Mode_A"), QStringLiteral("CW"));
        QCOMPARE(f.text("RST_A"), QStringLiteral("599"));
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // Deferred entry: the date and time are typed, and the contact is inserted among the existing
    // ones by date instead of being appended.
    void deferredEntry_typesDateAndTimeAndInsertsByDate()
    {
        EntryFixture f({Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16"),
                        Contact.callsign("F1BBB").reference("IFF-0002").date("01/01/17")});
        // With the date taken off the clock, the number passes the focus to an empty Date_A.
        f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        QCOMPARE(f.main->focusWidget(), f.find("Date_A"));
        QVERIFY(f.text("Date_A").isEmpty());
        QVERIFY(f.enter("Date_A", "01/06/16"));
        QVERIFY(f.enter("Heure_A", "07:30"));
        QCOMPARE(f.main->focusWidget(), f.find("Mode_A"));
        for (const char* name : {"Mode_A", "Bande_A", "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"})
            QVERIFY(f.press(name));
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        const Lines lines = f.logLines();
        // 01/06/16 falls between 01/01/16 and 01/01/17, so the new contact becomes line index 1 of
        // three.
        QCOMPARE(lines.size(), std::size_t(3));
        QVERIFY(lines[1].starts_with("F5XYZ"));
        // The contact saved is the one selected, where the log put it.
        QCOMPARE(f.list()->currentIndex().row(), 1);
        // Row 1 of the view is line number 2 when counted from 1.
        QCOMPARE(f.main->selectedLine(), ListLine::build(2, lines[1]));
        QCOMPARE(QsoRecord::fromLine(lines[1]).date, std::string("01/06/16"));
    }

    // A date of the right form that names no day has a message of its own, in deferred
    // entry and in modification, in the language of the moment; the field keeps the focus
    // and its text, and nothing is written.
    void impossibleDate_isToldApartFromAWrongForm()
    {
        // One unchanged log line serves as proof, at the end, that neither refusal wrote anything.
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        EntryFixture f(log);
        f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        // 31/02/24 has the JJ/MM/AA form but February has no 31st, so it gets the "does not exist"
        // message; 1/02/24 has a one-digit day, which is a wrong form.
        QVERIFY(f.enter("Date_A", "31/02/24"));
        QVERIFY(f.enter("Date_A", "1/02/24"));
        QCOMPARE(f.prompt.shown,
                 (QStringList{"Cette date n'existe pas : vérifiez le jour et le mois",
                              "Le format de la date doit etre JJ/MM/AA"}));
        QVERIFY(keyboard::focusIsOn(f.find("Date_A")));
        QCOMPARE(f.text("Date_A"), QStringLiteral("1/02/24"));

        // Clearing the shown messages leaves only those of the modification to compare.
        f.prompt.shown.clear();
        f.find<QAction>("Mnu_Anglais")->trigger();
        // A double click opens the contact for modification, and three Enter presses bring the
        // focus to its date.
        f.doubleClickRow(0);
        for (const char* name : {"Ind_A", "Ref_A", "Num_A"})
            QVERIFY(f.press(name));
        // 2023 is not a leap year, so 29/02/23 names no day; the message follows the English menu
        // switched on just above.
        QVERIFY(f.enter("Date_A", "29/02/23"));
        QCOMPARE(f.prompt.shown,
                 QStringList{"This date does not exist: check the day and the month"});
        QVERIFY(keyboard::focusIsOn(f.find("Date_A")));
        QCOMPARE(f.text("Date_A"), QStringLiteral("29/02/23"));
        QCOMPARE(f.waitingFields(), QStringList{"Date_A"});
        // Three refused dates later, the log is still the single original line.
        QCOMPARE(f.logLines(), log);
    }

    void alreadyContactedSite_isToldAndMarked()
    {
        // The log writes the site as FFF-25; the alert on FFF-0025 shows that the short and the
        // four-digit number are taken as the same site.
        EntryFixture f({Contact.callsign("F1AAA").reference("FFF-25").date("12/03/16")});
        QVERIFY(f.typeContact("F5XYZ", "FFF", "0025"));
        // The band the entry holds (the first of the list) is new there; the mode, SSB, is not.
        QCOMPARE(f.prompt.shown.value(0),
                 QStringLiteral("Site deja contacté le 12/03/16 : nouvelle bande"));
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        // Index 27 holds the repeat mark, set to '*' when the site was already in the log.
        QCOMPARE(f.logLines().back()[27], '*');

        // Another site: no message, no mark.
        f.prompt.shown.clear();
        // IFF-0001 is not in the log, so no alert is raised and the repeat mark stays blank.
        QVERIFY(f.typeContact("F5XYZ", "IFF", "0001"));
        QVERIFY(f.prompt.shown.isEmpty());
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        QCOMPARE(f.logLines().back()[27], ' ');
    }

    // Answering no to the save question writes nothing and resets the entry, while the selection
    // stays on the existing line.
    void saveRefused_writesNothingAndResets()
    {
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        EntryFixture f(log);
        // The full chain is walked first so that only the answer decides whether anything is
        // written.
        QVERIFY(f.typeContact("F5XYZ", "FFF", "0025"));
        f.prompt.answers.enqueue(false);
        QVERIFY(f.press("Valide_A"));
        QCOMPARE(f.logLines(), log);
        QVERIFY(f.text("Ind_A").isEmpty());
        // With the callsign field empty again, the prefix is disabled until a new callsign is
        // passed.
        QVERIFY(!f.find("Ref_A")->isEnabled());
        QCOMPARE(f.main->selectedLine(), ListLine::build(1, log[0]));
    }

    // Refused fields in the English interface: the message is shown, the focus and the text stay
    // put, and the chain does not move on.
    void refusedField_keepsFocusAndText()
    {
        EntryFixture f;
        f.find<QAction>("Mnu_Anglais")->trigger();
        // F4ABCDEFGHIJK has 13 characters, one over the 12 allowed, so the prefix field stays
        // disabled.
        QVERIFY(f.enter("Ind_A", "F4ABCDEFGHIJK"));
        QCOMPARE(f.prompt.shown, QStringList{"12 characters max for the call sign"});
        QCOMPARE(f.main->focusWidget(), f.find("Ind_A"));
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F4ABCDEFGHIJK"));
        QVERIFY(!f.find("Ref_A")->isEnabled());

        f.prompt.shown.clear();
        QVERIFY(f.enter("Ind_A", "F4ABC"));
        // ABCDEF has 6 letters; the limit of 5 lets prefix, dash and four digits fit in 10
        // characters (5 + 1 + 4).
        QVERIFY(f.enter("Ref_A", "ABCDEF"));
        QCOMPARE(f.prompt.shown,
                 QStringList{"5 characters max for the Prefix: the reference must fit in 10 "
                             "characters"});
        QCOMPARE(f.main->focusWidget(), f.find("Ref_A"));
    }

    // The number warns while the text is being typed and refuses the text at Enter, both in
    // French.
    void numberWarnsOfLettersAndRefusesThem()
    {
        EntryFixture f;
        QVERIFY(f.enter("Ind_A", "F4ABC"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        // type sends the characters without Enter; the warning comes as soon as the A is typed,
        // yet the field keeps all four characters.
        QVERIFY(keyboard::type(f.find("Num_A"), QStringLiteral("12A4")));
        QCOMPARE(f.prompt.shown, QStringList{"Que des chiffres"});
        QCOMPARE(f.text("Num_A"), QStringLiteral("12A4"));
        // Warned as typed, the letter is refused at Enter: no such reference reaches the log.
        QVERIFY(f.press("Num_A"));
        QCOMPARE(f.prompt.shown,
                 (QStringList{"Que des chiffres", "Le numéro ne contient que des chiffres"}));
        QVERIFY(keyboard::focusIsOn(f.find("Num_A")));
        // The mode stays disabled, so the chain cannot pass a number that contains a letter.
        QVERIFY(!f.find("Mode_A")->isEnabled());
    }

    // Deferred entry and modification refuse it too: at Enter, and at the save.
    void numberWithALetter_isNeverSaved_data()
    {
        // One row per path: deferred entry of a new contact, or modification of the single contact
        // in the log.
        QTest::addColumn<bool>("modification");
        QTest::newRow("deferred entry") << false;
        QTest::newRow("modification") << true;
    }

    // A number with a letter, typed over and passed with Enter, is refused in both paths, and the
    // log keeps its single line.
    void numberWithALetter_isNeverSaved()
    {
        QFETCH(bool, modification);
        const Lines log = {Contact.callsign("F1AAA").reference("FFF-0025").date("01/01/16")};
        EntryFixture f(log);
        if (modification) {
            f.doubleClickRow(0);
            // Tab reaches the number without pressing Enter on the callsign and prefix, so their
            // checks are not run on the way.
            QVERIFY(keyboard::tabTo(f.find("Num_A")));
        } else {
            // Deferred entry is chosen so that, once the number is accepted, the next field would
            // be the date and not the mode.
            f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
            QVERIFY(f.enter("Ind_A", "F5XYZ"));
            QVERIFY(f.enter("Ref_A", "FFF"));
        }
        // Messages raised on the way to the number are cleared, so last() can only come from the
        // number's check.
        f.prompt.shown.clear();
        QVERIFY(f.enter("Num_A", "00a5"));
        QCOMPARE(f.prompt.shown.last(), QStringLiteral("Le numéro ne contient que des chiffres"));
        QVERIFY(keyboard::focusIsOn(f.find("Num_A")));
        if (modification) {
            // The save checks the reference again and names it.
            f.prompt.shown.clear();
            // The save runs its own check even on the field just refused, and puts the focus back
            // on that field.
            QTest::mouseClick(f.find("Valide_A"), Qt::LeftButton);
            QCOMPARE(f.prompt.shown, QStringList{"Le numéro ne contient que des chiffres"});
            QVERIFY(keyboard::focusIsOn(f.find("Num_A")));
        }
        QCOMPARE(f.logLines(), log);
    }

    // With the separator option on, typed digits gain their slashes and colon; the time 31:12 has
    // the right shape but is still refused.
    void separators_typeSlashesAndColon()
    {
        EntryFixture f;
        f.find<QAction>("Mnu_Sep_Oui")->trigger();
        f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        QVERIFY(f.enter("Ind_A", "F4ABC"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        // Six digits, 010116, become 01/01/16 as they are typed.
        QVERIFY(keyboard::type(f.find("Date_A"), QStringLiteral("010116")));
        QCOMPARE(f.text("Date_A"), QStringLiteral("01/01/16"));
        // Backspace removes the last character wherever the caret stands.
        QVERIFY(f.press("Date_A", Qt::Key_Home));
        QVERIFY(f.press("Date_A", Qt::Key_Backspace));
        QCOMPARE(f.text("Date_A"), QStringLiteral("01/01/1"));
        QVERIFY(keyboard::type(f.find("Date_A"), QStringLiteral("6")));
        QVERIFY(f.press("Date_A"));
        // 3112 becomes 31:12; hour 31 fails the check and gets the format message.
        QVERIFY(keyboard::type(f.find("Heure_A"), QStringLiteral("3112")));
        QCOMPARE(f.text("Heure_A"), QStringLiteral("31:12"));
        QVERIFY(f.press("Heure_A"));
        QCOMPARE(f.prompt.shown, QStringList{"Le format de l'heure doit etre HH:MM"});
    }

    // The mode's report preset follows every change of mode, and a band typed by hand is not kept
    // after a reset.
    void modeAndBand_presetReportsAndStoreIndexes()
    {
        EntryFixture f;
        QVERIFY(f.enter("Ind_A", "F4ABC"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        QVERIFY(f.enter("Mode_A", "CW"));
        QCOMPARE(f.text("RST_A"), QStringLiteral("599"));
        // Back to the mode (Shift+Tab), SSB, Enter: the reports follow.
        QVERIFY(keyboard::press(f.find("Bande_A"), Qt::Key_Tab, Qt::ShiftModifier));
        QVERIFY(f.enter("Mode_A", "SSB"));
        QCOMPARE(f.text("RST_A"), QStringLiteral("59"));
        QCOMPARE(f.text("RST_B"), QStringLiteral("59"));

        // At the next reset a band typed by hand leaves the band field empty.
        QVERIFY(f.enter("Bande_A", "2m"));
        QTest::mouseClick(f.find("Efface_A"), Qt::LeftButton);
        QVERIFY(f.text("Bande_A").isEmpty());
    }

    // Each combo box of the chain, reached in each entry mode, passed with Enter whether its
    // entry is kept, typed over or picked from its drop-down list.
    void comboBox_passesToTheNextField_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("entryMode");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QString>("storedIndex");
        // For each combo: what is typed, the text it becomes, the index stored for it (-1 when the
        // text is not in the list), and the list's third entry.
        struct Combo {
            const char* name;
            const char* typed;
            const char* expectedTyped;
            const char* typedIndex;
            const char* picked; // the third entry of the list
        };
        // "cw" becomes CW at index 1; "2m" becomes 2M, which is outside the list, hence "-1"; the
        // third entry of each list is stored as index 2.
        const Combo combos[] = {{"Mode_A", "cw", "CW", "1", "FM"},
                                {"Bande_A", "2m", "2M", "-1", "7.0 Mhz"}};
        for (const Combo& c : combos) {
            for (const char* mode : {"real time", "deferred", "modification"}) {
                // A new contact keeps the stored entry (the first); a modification, the
                // contact's own (SSB, 14 Mhz).
                const bool modifying = QByteArray(mode) == "modification";
                const bool isMode = QByteArray(c.name) == "Mode_A";
                // For example Bande_A in modification keeps the contact's own 14 Mhz at index 4,
                // while a new contact keeps 1.8 Mhz at index 0; the mode is SSB at index 0 in
                // every case.
                const QString kept = isMode ? "SSB" : modifying ? "14 Mhz" : "1.8 Mhz";
                const QString keptIndex = isMode || !modifying ? "0" : "4";
                const QByteArray row = QByteArray(c.name) + ", " + mode + ", ";
                QTest::newRow(row + "kept") << c.name << mode << "kept" << kept << keptIndex;
                QTest::newRow(row + "typed")
                    << c.name << mode << "typed" << c.expectedTyped << c.typedIndex;
                QTest::newRow(row + "picked") << c.name << mode << "picked" << c.picked << "2";
            }
        }
    }

    // Reaches the combo in the given entry mode, changes it the given way, passes it with Enter,
    // and checks its text, the next focus, the stored index and its colour.
    void comboBox_passesToTheNextField()
    {
        QFETCH(QString, combo);
        QFETCH(QString, entryMode);
        QFETCH(QString, way);
        QFETCH(QString, expectedText);
        QFETCH(QString, storedIndex);
        EntryFixture f({Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")});
        if (entryMode == "deferred")
            f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        if (entryMode == "modification") {
            // A modification walks from the callsign to the time with Enter, the same fields
            // typeContactUpTo types for a new contact.
            f.doubleClickRow(0);
            for (const char* name : {"Ind_A", "Ref_A", "Num_A", "Date_A", "Heure_A"})
                QVERIFY(f.press(name));
        } else {
            QVERIFY(f.typeContactUpTo("Mode_A"));
        }
        // The band comes after the mode, so the mode is passed first.
        if (combo == "Bande_A")
            QVERIFY(f.press("Mode_A"));

        auto* box = f.find<QComboBox>(combo.toLatin1().constData());
        if (way == "typed") {
            // Ctrl+A selects the current text so that typing replaces it; the lower-case text is
            // expected back in capitals.
            QVERIFY(keyboard::press(box, Qt::Key_A, Qt::ControlModifier));
            QVERIFY(keyboard::type(box, expectedText.toLower()));
        } else if (way == "picked") {
            // F4 opens the drop-down list; Home then two Down keys in its view reach the third
            // entry, and Return takes it.
            QVERIFY(keyboard::press(box, Qt::Key_F4));
            QVERIFY(keyboard::press(box->view(), Qt::Key_Home));
            QVERIFY(keyboard::press(box->view(), Qt::Key_Down));
            QVERIFY(keyboard::press(box->view(), Qt::Key_Down));
            QVERIFY(keyboard::press(box->view(), Qt::Key_Return));
        }
        // This single Enter on the combo is the press under test: it must pass the focus on.
        QVERIFY(keyboard::press(box));

        QCOMPARE(box->currentText(), expectedText);
        QVERIFY(keyboard::focusIsOn(f.find(combo == "Mode_A" ? "Bande_A" : "RST_A")));
        // The two settings keys are named here exactly as the code writes them: "Mode Utilise" and
        // "bande Utilisee".
        const char* key = combo == "Mode_A" ? "Mode Utilise" : "bande Utilisee";
        QCOMPARE(QString::fromStdString(f.store->read("Setup F4ABC", key, "")), storedIndex);
        QCOMPARE(f.colour(combo.toLatin1().constData()), Yellow);
        // For a new contact the mode presets the reports: CW gives 599, and any other mode, such
        // as FM picked from the list, gives 59.
        if (combo == "Mode_A" && entryMode != "modification")
            QCOMPARE(f.text("RST_A"), expectedText == "CW" ? "599" : "59");
        QVERIFY(f.prompt.shown.isEmpty());
    }

    // A single click fills the fields for reading only: the window does not enter edit mode, and
    // the delete button becomes available.
    void click_showsTheContact()
    {
        const Lines log = {
            Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16"),
            Contact.callsign("F1BBB").reference("FFF-25").date("02/01/16").time("11:45")};
        EntryFixture f(log);
        f.clickRow(0);
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F1AAA"));
        f.clickRow(1);
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F1BBB"));
        // FFF-25 in the log shows as prefix FFF and number 0025, padded to four digits.
        QCOMPARE(f.text("Ref_A"), QStringLiteral("FFF"));
        QCOMPARE(f.text("Num_A"), QStringLiteral("0025"));
        QCOMPARE(f.text("Heure_A"), QStringLiteral("11:45"));
        QCOMPARE(f.text("Bande_A"), QStringLiteral("14 Mhz"));
        QVERIFY(!f.find("Ind_A")->isEnabled());
        QVERIFY(f.find("Annule_Saisie")->isEnabled());
        // Label7 is the caption that names the current activity; "Saisie QSO" returns after a
        // delete.
        QCOMPARE(f.find<QLabel>("Label7")->text(), QStringLiteral("Modification QSO"));
        QVERIFY(!f.main->editMode());
    }

    // The same contact stored three ways: a short reference, the filler " ZUZ " set as the sort
    // writes it, or a repeat mark; each must still be found and replaced.
    void doubleClick_modifiesTheExactLine_data()
    {
        QTest::addColumn<QString>("stored");
        // sorted and marked start from the same padded line, each with a single field changed.
        QsoRecord sorted = QsoRecord::fromLine(
            Contact.callsign("F1BBB").reference("FFF-0025").date("02/01/16").line());
        sorted.filler = " ZUZ ";
        QsoRecord marked = QsoRecord::fromLine(
            Contact.callsign("F1BBB").reference("FFF-0025").date("02/01/16").line());
        marked.repeatMark = '*';
        QTest::newRow("short reference") << QString::fromStdString(
            Contact.callsign("F1BBB").reference("FFF-25").date("02/01/16").line());
        QTest::newRow("written by the sort") << QString::fromStdString(sorted.toLine());
        QTest::newRow("repeat mark") << QString::fromStdString(marked.toLine());
    }

    // Opens row 0 in its stored form, passes it through the chain and saves it; the rewritten line
    // replaces the old one in place, in normalised form.
    void doubleClick_modifiesTheExactLine()
    {
        QFETCH(QString, stored);
        const std::string other = Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16");
        // The second, different line must come through untouched, which shows that only the opened
        // line is replaced.
        EntryFixture f({stored.toStdString(), other});
        f.doubleClickRow(0);
        QVERIFY(f.main->editMode());
        QVERIFY(f.find("Valide_A")->isEnabled());
        QVERIFY(!f.find("Annule_Saisie")->isEnabled());
        QVERIFY(f.find("QSLE_A")->isEnabled());
        QCOMPARE(f.main->focusWidget(), f.find("Ind_A"));

        // In modification the reference brings no message and the date is typed.
        QVERIFY(f.enter("Ind_A", "F1BBB"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        QVERIFY(f.prompt.shown.isEmpty());
        QCOMPARE(f.main->focusWidget(), f.find("Date_A"));
        QCOMPARE(f.text("Rem_A"), QStringLiteral("MARAIS DE LA VILAINE"));
        f.prompt.answers.enqueue(true);
        QTest::mouseClick(f.find("Valide_A"), Qt::LeftButton);

        const Lines lines = f.logLines();
        // Still two lines: the modified contact replaced its own line instead of being added.
        QCOMPARE(lines.size(), std::size_t(2));
        QCOMPARE(lines[1], other);
        const QsoRecord saved = QsoRecord::fromLine(lines[0]);
        // Normalised on save: the reference padded to ten characters, the filler blank, the repeat
        // mark cleared.
        QCOMPARE(saved.reference, std::string("FFF-0025  "));
        QCOMPARE(saved.filler, std::string("     "));
        QCOMPARE(saved.repeatMark, ' ');
        QCOMPARE(saved.siteName.substr(0, 20), std::string("MARAIS DE LA VILAINE"));
        QVERIFY(!f.main->editMode());
    }

    // Only the field that waits for input is green, however the operator moves.
    void waitingColour_followsTheFocus()
    {
        EntryFixture f({Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")});
        f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        QCOMPARE(f.waitingFields(), QStringList{"Date_A"});

        // A double click in the middle of the chain opens a contact: the callsign waits.
        f.doubleClickRow(0);
        QCOMPARE(f.waitingFields(), QStringList{"Ind_A"});

        // Moving on with Enter, then back with Shift+Tab, then with a click.
        for (const char* name : {"Ind_A", "Ref_A", "Num_A", "Date_A", "Heure_A", "Mode_A"})
            QVERIFY(f.press(name));
        // Six Enters from the callsign in modification leave the band waiting.
        QCOMPARE(f.waitingFields(), QStringList{"Bande_A"});
        QVERIFY(keyboard::press(f.find("Bande_A"), Qt::Key_Tab, Qt::ShiftModifier));
        QCOMPARE(f.waitingFields(), QStringList{"Mode_A"});
        test::mouse::click(f.find("Rem_A"), f.find("Rem_A")->rect().center());
        QVERIFY(keyboard::focusIsOn(f.find("Rem_A")));
        QCOMPARE(f.waitingFields(), QStringList{"Rem_A"});

        // A single click shows a contact: nothing waits.
        f.clickRow(0);
        QCOMPARE(f.waitingFields(), QStringList{});
    }

    // A field changed without Enter is checked at the save: refused, nothing is written.
    void saveChecksEveryField()
    {
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        EntryFixture f(log);
        // With separators on, every typed slash gains an extra inserted one, which is how 5/4/24
        // becomes 5//4//24.
        f.find<QAction>("Mnu_Sep_Oui")->trigger();
        f.doubleClickRow(0);
        for (const char* name : {"Ind_A", "Ref_A", "Num_A"})
            QVERIFY(f.press(name));
        // 5/4/24 typed with the separators on gives 5//4//24.
        QVERIFY(keyboard::press(f.find("Date_A"), Qt::Key_A, Qt::ControlModifier));
        QVERIFY(keyboard::type(f.find("Date_A"), "5/4/24"));
        QCOMPARE(f.text("Date_A"), QStringLiteral("5//4//24"));
        test::mouse::click(f.find("Valide_A"), f.find("Valide_A")->rect().center());

        QCOMPARE(f.prompt.shown, QStringList{"Le format de la date doit etre JJ/MM/AA"});
        QCOMPARE(f.logLines(), log);
        QVERIFY(keyboard::focusIsOn(f.find("Date_A")));
        QCOMPARE(f.waitingFields(), QStringList{"Date_A"});
        // The refused save leaves the contact open for modification, so it can be corrected in
        // place.
        QVERIFY(f.main->editMode());

        // Mended, the same save goes through.
        QVERIFY(f.enter("Date_A", "050424"));
        f.prompt.answers.enqueue(true);
        test::mouse::click(f.find("Valide_A"), f.find("Valide_A")->rect().center());
        QCOMPARE(QsoRecord::fromLine(f.logLines().at(0)).date, std::string("05/04/24"));
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // A sorted log, one contact modified through the whole chain: the contacted-sites list
    // keeps its alphanumeric order and counts the modified contact's site once.
    void modifiedContact_keepsItsPlaceInTheContactedSites()
    {
        Lines log;
        for (const auto& [callsign, reference] :
             {std::pair{"F1AAA", "FFF-0025"}, {"F1BBB", "IFF-0001"}, {"F1CCC", "FFF-0025"}}) {
            QsoRecord sorted = QsoRecord::fromLine(
                Contact.callsign(callsign).reference(reference).date("01/01/16").line());
            sorted.filler = " ZUZ ";
            log.push_back(sorted.toLine());
        }
        EntryFixture f(log);
        // Row 2 is F1CCC, the second contact on FFF-0025.
        f.doubleClickRow(2);
        for (const char* field : {"Ind_A", "Ref_A", "Num_A", "Date_A", "Heure_A", "Mode_A",
                                  "Bande_A", "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"})
            QVERIFY(f.press(field));
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        QCOMPARE(f.logLines().size(), std::size_t(3));

        // The menu shows the contacted-sites window as a top-level widget, found here by its
        // object name and visibility.
        f.find<QAction>("Mnu_Site_Contacte")->trigger();
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Aff_Contacte") && w->isVisible())
                window = w;
        QVERIFY(window);
        const auto* sites = window->findChild<QListView*>("Liste_ZUZ_Contacte")->model();
        QStringList shown;
        for (int row = 0; row < sites->rowCount(); ++row)
            shown << sites->index(row, 0).data().toString().mid(6, 28).simplified();
        // Two sites, not three, and FFF-0025 is credited to F1AAA, its first contact in the log.
        QCOMPARE(shown, (QStringList{"ZUZ FFF-0025 F1AAA", "ZUZ IFF-0001 F1BBB"}));
        QCOMPARE(window->findChild<QGroupBox*>("Frame2")->title(),
                 QStringLiteral(" 2 sites contactés"));
        // The window is closed before the fixture goes, so it does not outlive the test.
        window->close();
    }

    // Another program changes the log: the list follows it, the selected contact stays
    // selected, and the entry in progress is left alone.
    void outsideChange_reloadsTheListAndKeepsTheSelection()
    {
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16"),
                           Contact.callsign("F1BBB").reference("FFF-25").date("02/01/16")};
        EntryFixture f(log);
        f.clickRow(1);
        const LogFile file(f.context.programDirectory, "F4ABC");
        QCOMPARE(file.InsertLogLineByDate(
                         Contact.callsign("F1OLD").reference("IFF-0002").date("01/01/15").line())
                     .outcome,
                 LogChange::Done);
        // QTRY_COMPARE polls while the event loop runs, so the window has time to notice the
        // change on disk.
        QTRY_COMPARE(f.list()->model()->rowCount(), 3);
        QCOMPARE(f.list()->currentIndex().row(), 2);
        QCOMPARE(f.main->selectedLine(), ListLine::build(3, log[1]));
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F1BBB"));

        // A contact opened for modification and deleted meanwhile: its save is refused.
        f.doubleClickRow(2);
        QCOMPARE(file.DeleteLogLine(log[1]).outcome, LogChange::Done);
        QTRY_COMPARE(f.list()->model()->rowCount(), 2);
        const Lines before = f.logLines();
        f.prompt.answers.enqueue(true);
        // The answer is queued beforehand in case the save asks its question before finding the
        // line gone.
        QVERIFY(f.enter("Ind_A", "F1CCC"));
        QTest::mouseClick(f.find("Valide_A"), Qt::LeftButton);
        QCOMPARE(f.prompt.shown.last(),
                 "Ce QSO n'est plus dans le log, un autre programme l'a changé ; rien n'a été "
                 "enregistré : " +
                     QString::fromStdString(file.path().string()));
        QCOMPARE(f.logLines(), before);
    }

    // Another program holds the log: the save waits a little, then says so and writes
    // nothing.
    void saveWhileAnotherProgramHoldsTheLog_changesNothing()
    {
        // The lock is taken on the log's path and held through the save, since `held` stays alive
        // until the end of the test.
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        EntryFixture f(log);
        const LogFile file(f.context.programDirectory, "F4ABC");
        const auto held = LogLock::acquire(file.path());
        QVERIFY(held);
        QVERIFY(f.typeContact("F5XYZ", "FFF", "0025"));
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        // The message names the path, and the file keeps its single original line.
        QCOMPARE(f.prompt.shown.last(),
                 "Le log est utilisé par un autre programme ; rien n'a été changé : " +
                     QString::fromStdString(file.path().string()));
        QCOMPARE(f.logLines(), log);
    }

    // A log that cannot be read cannot tell whether a site is new: the entry waits.
    void unreadableLogAtTheReference_stopsTheEntry()
    {
        // The log file is replaced with a directory of the same name, so reading it fails at the
        // moment the number is checked.
        EntryFixture f;
        const LogFile file(f.context.programDirectory, "F4ABC");
        std::filesystem::remove(file.path());
        std::filesystem::create_directory(file.path());
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        // The cause text comes from the system's error for reading a directory.
        QCOMPARE(f.prompt.shown, QStringList{"Le log ne peut pas être lu : " +
                                             QString::fromStdString(file.path().string()) +
                                             "\nCause : lecture impossible (Is a directory)"});
        QVERIFY(keyboard::focusIsOn(f.find("Num_A")));
        QVERIFY(!f.find("Mode_A")->isEnabled());
    }

    // Clearing during a modification drops the opened contact, so the next chain adds a new
    // contact and leaves the old line untouched.
    void clearDuringModification_leavesTheOpenedContact()
    {
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        EntryFixture f(log);
        f.doubleClickRow(0);
        QVERIFY(f.main->editMode());
        QTest::mouseClick(f.find("Efface_A"), Qt::LeftButton);
        QVERIFY(!f.main->editMode());
        QVERIFY(!f.find("Valide_A")->isEnabled());

        QVERIFY(f.typeContact("F5NEW", "FFF", "0025"));
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        const Lines lines = f.logLines();
        QCOMPARE(lines.size(), std::size_t(2));
        QCOMPARE(lines[0], log[0]);
        QVERIFY(lines[1].starts_with("F5NEW"));
    }

    // One row answers yes to the delete question and the other no.
    void deleteContact_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void deleteContact()
    {
        QFETCH(bool, confirmed);
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16"),
                           Contact.callsign("F1BBB").reference("FFF-25").date("02/01/16"),
                           Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        EntryFixture f(log);
        f.clickRow(0);
        f.prompt.answers.enqueue(confirmed);
        // Annule_Saisie is the button that deletes the contact shown, after a question whose
        // default answer is No.
        auto* button = f.find<QPushButton>("Annule_Saisie");
        test::mouse::click(button, button->rect().center());
        QCOMPARE(f.prompt.shown, QStringList{"Voulez vous Supprimer ce QSO ?"});
        QCOMPARE(f.prompt.defaultAnswers, QList{UserPrompt::Answer::No});
        // Every identical copy goes; the last line is then shown.
        const Lines expected = confirmed ? Lines{log[1]} : log;
        QCOMPARE(f.logLines(), expected);
        QCOMPARE(f.main->selectedLine(), ListLine::build(expected.size(), expected.back()));
        QCOMPARE(f.find<QLabel>("Label7")->text(), QStringLiteral("Saisie QSO"));
        QVERIFY(f.find("Annule_Saisie")->isEnabled());
        // The next letters typed are the next contact's callsign, not lost on the button.
        QVERIFY(keyboard::type(f.find("Ind_A"), QStringLiteral("f5")));
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F5"));
    }

    // The button is enabled directly, so the click reaches it with no line selected; the message
    // then asks, in Italian, for a line to be clicked.
    void deleteWithoutSelection_asksForALine()
    {
        EntryFixture f;
        f.find<QAction>("Mnu_Italien")->trigger();
        f.find<QPushButton>("Annule_Saisie")->setEnabled(true);
        QTest::mouseClick(f.find("Annule_Saisie"), Qt::LeftButton);
        QCOMPARE(f.prompt.shown, QStringList{"Cliccare su una linea per annullarla"});
    }
};

// Creates the Qt application and runs every private slot, each _data slot before the slot it
// feeds; the moc include supplies Q_OBJECT's code for a class declared in a .cpp file.
QTEST_MAIN(EntryWorkflowTest)
#include "tst_entry_workflow.moc"
