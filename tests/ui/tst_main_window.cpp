// The main window: start-up, first installation, the log list, the clock, the option
// menus, the station change and the captions in three languages.

#include "core/log/ListLine.h"
#include "core/log/LogFile.h"
#include "support/ListHeaderCheck.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWindow>

#include <filesystem>

#include <sys/stat.h>

using namespace zuz;
using test::MainFixture;
namespace keyboard = test::keyboard;

namespace {

// Starts the main window through MainFixture in many setups and checks what it shows, what it
// writes to the settings store, and where the keyboard focus goes. The setups are a first start
// with no station, an existing log, a log that cannot be read, each language, and stored option
// values. Every test sets its settings and log files before start(). A restart resets the held
// Main and calls start() again, and the new window must read back what the first one stored. The
// helpers strip access-key ampersands, look for menu entries with a missing or repeated access
// key, check whether a field shows a text whole, and find visible top-level windows by object
// name.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .time("10:15")
                                         .mode("CW")
                                         .band("7.0 Mhz")
                                         .reports("599", "579")
                                         .siteName("FORET DE RAMBOUILLET")
                                         .qslSent();

// A menu caption as the menu shows it: without the "&" before its access key.
QString shown(QString caption)
{
    // Removing the "&" at i moves the next character to i, and ++i then skips it. In "&&Save" the
    // first "&" goes, the second is skipped and stays; "E&xit" becomes "Exit".
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] == u'&')
            caption.remove(i, 1); // of "&&", the second "&" stays
    return caption;
}

// The entries of `actions` (those of a menu bar or a menu, with their submenus) that have
// no access key or share theirs with another entry of the same menu.
QStringList accessKeyFaults(const QList<QAction*>& actions)
{
    // keys is local to each call, so a submenu starts with its own list. A letter used both in a
    // menu and in one of its submenus is not counted as a repeat.
    QStringList faults;
    QList<QKeySequence> keys;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        // An empty key is reported as missing. Because that test comes first, a second entry
        // without a key is never reported as a repeat.
        if (key.isEmpty())
            faults << action->text() + ": no access key";
        else if (keys.contains(key))
            faults << action->text() + ": " + key.toString() + " again";
        keys << key;
        // A submenu's entries are checked with a new key list, and their faults are added to this
        // menu's faults.
        if (action->menu())
            faults << accessKeyFaults(action->menu()->actions());
    }
    return faults;
}

// True when `field` (a line edit or an editable combo box) shows `text` whole: with the
// cursor at the end of the text its line edit has not scrolled the start out of view.
bool showsWhole(QWidget* field, const QString& text)
{
    // The left edge of the cursor rectangle moves when the line edit scrolls its text, so it shows
    // where the text's start is drawn.
    const auto cursorLeft = [](const QLineEdit* edit) {
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    // An editable combo box is measured through its line edit, so both kinds of field use the same
    // check.
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    edit->setText(text);
    edit->setCursorPosition(0);
    edit->grab(); // a line edit scrolls its text as it paints
    // The start position is recorded with the cursor at 0, before any scroll.
    const int start = cursorLeft(edit);
    // Moving the cursor to the end makes a line edit that is too narrow scroll its text left at
    // the next paint.
    edit->setCursorPosition(int(text.size()));
    edit->grab();
    // The cursor goes back to 0 without a repaint, so it is measured under the scroll of the last
    // paint. If the text was scrolled, the start now lies further left than it was first recorded.
    edit->setCursorPosition(0);
    return cursorLeft(edit) == start;
}

// The caption expected over the log list in French. It is also the expected header of the
// "Francais" row of the language test.
const QString FrenchHeader = QStringLiteral(
    "     N°   Indicatif           Référence         Date      QTR   Mode  Bande  RstR RstE    "
    "               Nom du Site  ");

// The program's top-level window named `objectName`, if one is open.
QWidget* topLevel(const QString& objectName)
{
    // Only a visible window counts; a window that is hidden but not yet deleted gives nullptr.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == objectName && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void firstStart_asksForTheStationThenShowsItsEmptyLog()
    {
        MainFixture f;
        // afterInform runs after the first-installation message and fills the station window with
        // "f4abc/p".
        f.prompt.afterInform = [] {
            test::answerStationWindow("f4abc/p");
        };
        Main& main = f.start();

        QCOMPARE(f.prompt.shown,
                 QStringList{"\r\nPremiere installation, vous devez entrer votre Indicatif\r\n"});
        // The callsign is stored upper-case with "/" turned into "_", while the label shows it
        // with "/".
        QCOMPARE(main.stationCallsign(), std::string("F4ABC_P"));
        QCOMPARE(f.find<QLabel>("I_Station")->text(), QStringLiteral("F4ABC/P"));
        // The new station gets an empty log file under the stored name.
        QVERIFY(std::filesystem::exists(f.logPath("F4ABC_P")));
        QCOMPARE(std::filesystem::file_size(f.logPath("F4ABC_P")), std::uintmax_t(0));
        QCOMPARE(f.find<QListView>("Liste_WCA")->model()->rowCount(), 0);
        // With no stored band or mode index for the new station, the fields show their first
        // entries, "1.8 Mhz" and "SSB".
        QCOMPARE(f.find<QComboBox>("Bande_A")->currentText(), QStringLiteral("1.8 Mhz"));
        QCOMPARE(f.find<QComboBox>("Mode_A")->currentText(), QStringLiteral("SSB"));
        QCOMPARE(main.windowTitle(),
                 QStringLiteral("  QOR_ZUZ    Zorozu Veraz Aduvo    Rév  1.1.2"));
        // Revision and program directory go under the "Setup " section. The language goes under
        // both "Setup XXXXX" and the new station's section.
        QCOMPARE(f.store->read("Setup ", "Revision", ""), std::string(" 1.1.2"));
        QCOMPARE(f.store->read("Setup ", "Chemin Repertoire", ""),
                 f.context.programDirectory.string());
        QCOMPARE(f.store->read("Setup XXXXX", "Language", ""), std::string("Francais"));
        QCOMPARE(f.store->read("Setup F4ABC_P", "Language", ""), std::string("Francais"));
        // The "none" default coming back shows that no Separateur value was written for XXXXX.
        QCOMPARE(f.store->read("Setup XXXXX", "Separateur", "none"), std::string("none"));
        QVERIFY(main.realTimeMode());
        QVERIFY(!main.editMode());
    }

    void firstStart_withoutACallsign_asksAgainAtTheFirstKey()
    {
        MainFixture f;
        f.prompt.afterInform = [] {
            // Answering the station window with nullptr leaves the placeholder callsign XXXXX in
            // place.
            test::answerStationWindow(nullptr);
        };
        Main& main = f.start();
        QCOMPARE(main.stationCallsign(), std::string("XXXXX"));
        QCOMPARE(f.find<QListView>("Liste_WCA")->model()->rowCount(), 0);

        f.prompt.afterInform = [] {
            test::answerStationWindow("F4ABC");
        };
        // The first key typed asks for the station again; that makes the second prompt, and the
        // typed "F" still reaches the field.
        QVERIFY(keyboard::type(f.find("Ind_A"), QStringLiteral("F")));
        QCOMPARE(f.prompt.shown.size(), 2);
        QCOMPARE(main.stationCallsign(), std::string("F4ABC"));
        QCOMPARE(f.find<QLineEdit>("Ind_A")->text(), QStringLiteral("F"));

        // Once a station exists, keys are just typed.
        QVERIFY(keyboard::waitActive(f.main.get()));
        QVERIFY(keyboard::type(f.find("Ind_A"), QStringLiteral("5")));
        QCOMPARE(f.prompt.shown.size(), 2);
    }

    void startWithALog_selectsTheLastLineAndResetsTheEntry()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // Stored index 4 selects "14 Mhz" and stored index 1 selects "CW", as checked below.
        f.settings.setIndex(setting::Band, "F4ABC", 4);
        f.settings.setIndex(setting::Mode, "F4ABC", 1);
        const std::vector<std::string> lines = {
            Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16"),
            Contact.callsign("F1BBB").reference("FFF-25").date("02/01/16"),
            Contact.callsign("F1CCC").reference("IFF-0003").date("03/01/16")};
        test::writeLines(f.logPath("F4ABC"), lines);
        Main& main = f.start();

        auto* list = f.find<QListView>("Liste_WCA");
        QCOMPARE(list->model()->rowCount(), 3);
        // Of the three rows, the last one (row 2) is selected at start.
        QCOMPARE(list->currentIndex().row(), 2);
        // The selected line is the third file line, numbered 3 by ListLine::build.
        QCOMPARE(main.selectedLine(), ListLine::build(3, lines[2]));
        QCOMPARE(list->model()->index(1, 0).data().toString(),
                 QString::fromStdString(ListLine::build(2, lines[1])));
        // The stored "FFF-25" is shown as FFF-0025.
        QVERIFY(list->model()->index(1, 0).data().toString().contains("ZUZ FFF-0025 "));
        QCOMPARE(f.find<QLabel>("Label_Liste_WCA")->text(), FrenchHeader);
        QCOMPARE(f.find<QLabel>("I_Station")->text(), QStringLiteral("F4ABC"));

        // The entry is reset: only the callsign waits, empty, with the focus.
        auto* callsign = f.find<QLineEdit>("Ind_A");
        QVERIFY(callsign->text().isEmpty());
        QVERIFY(callsign->isEnabled());
        QCOMPARE(main.focusWidget(), callsign);
        QCOMPARE(callsign->palette().color(QPalette::Base), QColor(192, 255, 192));
        // Every field after the callsign stays disabled, with the yellow base, until a callsign is
        // entered.
        for (const char* name : {"Ref_A", "Num_A", "Date_A", "Heure_A", "Mode_A", "Bande_A",
                                 "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"}) {
            QVERIFY2(!f.find(name)->isEnabled(), name);
            QCOMPARE(f.find(name)->palette().color(QPalette::Base), QColor(255, 255, 192));
        }
        QVERIFY(f.find<QLineEdit>("Ref_A")->text().isEmpty());
        QVERIFY(!f.find<QCheckBox>("QSLE_A")->isChecked());
        QVERIFY(!f.find("Annule_Saisie")->isEnabled());
        QVERIFY(!f.find("Valide_A")->isEnabled());
        QCOMPARE(f.find<QComboBox>("Bande_A")->currentText(), QStringLiteral("14 Mhz"));
        QCOMPARE(f.find<QComboBox>("Mode_A")->currentText(), QStringLiteral("CW"));
        // Both reports show "599" after the reset.
        QCOMPARE(f.find<QLineEdit>("RST_A")->text(), QStringLiteral("599"));
        QCOMPARE(f.find<QLineEdit>("RST_B")->text(), QStringLiteral("599"));
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void listHeader_titlesStandOverTheirColumns()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        test::writeLines(f.logPath("F4ABC"),
                         {Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16")});
        Main& main = f.start();
        auto* list = f.find<QListView>("Liste_WCA");
        auto* header = f.find<ListHeaderLabel>("Label_Liste_WCA");
        // "N°" over the number's five columns, every other title over its field's text.
        const QString line = list->model()->index(0, 0).data().toString();
        // Columns are 1-based: "N°" stands at column 1, and each other title stands at the index
        // of its field's text plus one.
        QList<int> columns{1};
        for (const char* field :
             {"F1AAA", "FFF-0001", "01/01/16", "10:15", "CW", "7.0 Mhz", "599", "579", "FORET"})
            columns << line.indexOf(QLatin1String(field)) + 1;

        // The check runs in a large window and then in a 1×1 resize, which leaves the window at
        // its smallest size.
        for (const QSize size : {QSize(1600, 800), QSize(1, 1)}) {
            main.resize(size);
            QTRY_VERIFY(test::titlesStandOver(header, list, 0, columns));
        }
        // The smallest window shows part of the line; the titles scroll with it.
        QScrollBar* sideways = list->horizontalScrollBar();
        QTRY_VERIFY(sideways->maximum() > 0);
        // Scrolling halfway checks that the header scrolls along with the list instead of staying
        // put.
        sideways->setValue(sideways->maximum() / 2);
        QVERIFY(test::titlesStandOver(header, list, 0, columns));
    }

    void smallestWindow_showsEveryFieldWhole_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("widest");
        // Each row gives the widest text a field must hold, such as twelve W's for the callsign or
        // sixty for the site name.
        QTest::newRow("callsign") << QByteArray("Ind_A") << QString(12, u'W');
        QTest::newRow("prefix") << QByteArray("Ref_A") << QString(7, u'W');
        QTest::newRow("number") << QByteArray("Num_A") << "0000";
        QTest::newRow("date") << QByteArray("Date_A") << "20/05/24";
        QTest::newRow("time") << QByteArray("Heure_A") << "23:59";
        QTest::newRow("mode") << QByteArray("Mode_A") << "WWW";
        QTest::newRow("band label") << QByteArray("Bande_A") << "432 Mhz";
        QTest::newRow("band, widest") << QByteArray("Bande_A") << QString(7, u'W');
        QTest::newRow("report received") << QByteArray("RST_A") << "599";
        QTest::newRow("report sent") << QByteArray("RST_B") << "599";
        QTest::newRow("site name") << QByteArray("Rem_A") << QString(60, u'W');
    }

    void smallestWindow_showsEveryFieldWhole()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, widest);
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        Main& main = f.start();
        main.resize(1, 1);
        // A 1×1 resize leaves the window at its minimum size hint, the smallest size the fields
        // must fit in.
        QCOMPARE(main.size(), main.minimumSizeHint());
        QVERIFY(showsWhole(f.find(field), widest));
    }

    void unreadableLog_isReportedAndTheWindowGoesOn()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // A directory stands where the log file should be, so reading it fails with the system's
        // "Is a directory" cause.
        std::filesystem::create_directory(f.logPath("F4ABC"));
        Main& main = f.start();
        QCOMPARE(f.prompt.shown.size(), 1);
        QVERIFY(f.prompt.shown[0].startsWith(QStringLiteral("Le log ne peut pas être lu : ")));
        // The message ends with the log's file name and the cause as the operating system words
        // it.
        QVERIFY(f.prompt.shown[0].endsWith(QString::fromStdString(LogFile::fileName("F4ABC")) +
                                           "\nCause : lecture impossible (Is a directory)"));
        QCOMPARE(f.find<QListView>("Liste_WCA")->model()->rowCount(), 0);
        QVERIFY(main.isVisible());
        // After the failure the window stays usable: it is shown, its list is empty, and entry is
        // enabled.
        QVERIFY(f.find("Ind_A")->isEnabled());
    }

    // A log the tools would refuse to rewrite, and a pipe in place of the log: the window
    // says what the tools say, once, and goes on.
    void hostileLog_isToldAtOpening()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // Built without Contact, so this line carries only the fields set here.
        const std::string line = test::LogLineBuilder()
                                     .callsign("F5XYZ")
                                     .reference("FFF-0025")
                                     .date("03/01/16")
                                     .time("12:00")
                                     .siteName("\xC3\x89TANG DE LA ROCHE")
                                     .qslSent();
        test::writeLines(f.logPath("F4ABC"), {line});
        Main& main = f.start();
        const QString path = QString::fromStdString(f.logPath("F4ABC").string());
        QCOMPARE(f.prompt.shown,
                 QStringList{"Le log ne peut pas être réécrit sans abîmer une de ses lignes ; rien "
                             "n'a été changé : " +
                             path +
                             "\nLigne 1 : texte UTF-8 d'un autre programme, le log est en "
                             "Windows-1252 : " +
                             QString::fromUtf8(line)});
        // The refused line is still read and listed; only a rewrite is refused.
        QCOMPARE(f.find<QListView>("Liste_WCA")->model()->rowCount(), 1);
        QVERIFY(main.isVisible());

        MainFixture pipe;
        pipe.settings.setStationCallsign("F4ABC");
        // mkfifo returns 0 once the pipe exists at the log path, so a failure to make it stops the
        // test here.
        QCOMPARE(::mkfifo(pipe.logPath("F4ABC").c_str(), 0644), 0);
        pipe.start();
        QCOMPARE(pipe.prompt.shown,
                 QStringList{"Le log ne peut pas être lu : " +
                             QString::fromStdString(pipe.logPath("F4ABC").string()) +
                             "\nCause : ce n'est pas un fichier ordinaire"});
    }

    void clock_showsUtcDateTimeAndLocalTime()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        f.start();
        // At start the labels show the clock's fixed time: the UTC date, the UTC time, and the
        // local time two hours ahead.
        QCOMPARE(f.find<QLabel>("Label33")->text(), QStringLiteral("03/04/16"));
        QCOMPARE(f.find<QLabel>("Label37")->text(), QStringLiteral("18:38 Utc"));
        QCOMPARE(f.find<QLabel>("Label34")->text(), QStringLiteral("20:38 Loc"));

        // The new UTC time is 23:59:59 on 07/03/09, and local time is 00:59:59 on the next day.
        // The labels show day/month/two-digit year and hours:minutes only.
        f.clock.utc = {2009, 3, 7, 23, 59, 59};
        f.clock.local = {2009, 3, 8, 0, 59, 59};
        // The labels change only at the next clock update, so this waits up to 3000 ms for the
        // date to follow.
        QTRY_COMPARE_WITH_TIMEOUT(f.find<QLabel>("Label33")->text(), QStringLiteral("07/03/09"),
                                  3000);
        QCOMPARE(f.find<QLabel>("Label37")->text(), QStringLiteral("23:59 Utc"));
        QCOMPARE(f.find<QLabel>("Label34")->text(), QStringLiteral("00:59 Loc"));
    }

    void captions_followTheLanguageMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("realTime");
        QTest::addColumn<QString>("yes");
        // Each row gives the menu entry to trigger, the language name stored, and the captions
        // expected after the switch, with Qt's own "&Yes" in that language.
        QTest::newRow("Italien")
            << "Mnu_Italien"
            << "Italien"
            << "     N°   Nominativo          Referenza         Data      QTR   Modo  Banda  "
               "RstR RstT                   Nome del Sito   "
            << "Chiudi QOR_ZUZ"
            << "punteggio"
            << "opzioni"
            << "NOMINATIVO : "
            << "in tempo reale"
            << "&Sì";
        QTest::newRow("Anglais")
            << "Mnu_Anglais"
            << "Anglais"
            << "     N°   Call sign           Reference         Date      QTR   Mode  Band   "
               "RstR RstS                   Site name    "
            << "Exit QOR_ZUZ"
            << "Score"
            << "Options"
            << "CALL SIGN : "
            << "Realtime"
            << "&Yes";
        QTest::newRow("Francais") << "Mnu_Francais"
                                  << "Francais" << FrenchHeader << "Quitter QOR_ZUZ"
                                  << "Score"
                                  << "Options"
                                  << "INDICATIF : "
                                  << "En temps réel"
                                  << "&Oui";
    }

    void captions_followTheLanguageMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, language);
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // The station starts in Anglais. The Francais and Italien rows switch away from it, and
        // the Anglais row triggers the language already in use.
        f.settings.setLanguage("F4ABC", Language::Anglais);
        f.start();
        f.find<QAction>(entry.toLatin1())->trigger();

        // QTEST compares each value with the column of the same name in the current data row.
        QTEST(f.find<QLabel>("Label_Liste_WCA")->text(), "header");
        QTEST(shown(f.find<QAction>("Mnu_Quitter")->text()), "quit");
        QTEST(shown(f.find<QAction>("Mnu_Score_ZUZ")->text()), "score");
        QTEST(shown(f.find<QMenu>("Mnu_Option")->title()), "options");
        QTEST(f.find<QLabel>("Label2")->text(), "station");
        QTEST(f.find<QLabel>("Label13")->text(), "realTime");
        // Texts that stay French in every language.
        QCOMPARE(f.find<QLabel>("Label41")->text(), QStringLiteral("RST R"));
        QCOMPARE(shown(f.find<QAction>("Mnu_Cluster")->text()), QStringLiteral("Cluster"));
        QCOMPARE(f.find("Valide_A")->toolTip(), QStringLiteral("Valide la saisie du QSO en cours"));

        // Exactly one language entry is ticked: the one just triggered.
        for (const char* other : {"Mnu_Francais", "Mnu_Italien", "Mnu_Anglais"})
            QCOMPARE(f.find<QAction>(other)->isChecked(), entry == QLatin1String(other));
        QCOMPARE(QString::fromStdString(f.store->read("Setup F4ABC", "Language", "")), language);

        // Qt's own buttons speak the language too.
        QTEST(QCoreApplication::translate("QPlatformTheme", "&Yes"), "yes");
    }

    void entryModeCaption_followsTheModeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("deferred");
        QTest::newRow("Italien") << "Mnu_Italien"
                                 << "in differisce";
        QTest::newRow("Anglais") << "Mnu_Anglais"
                                 << "in deferred";
        QTest::newRow("Francais") << "Mnu_Francais"
                                  << "En Differé";
    }

    void entryModeCaption_followsTheModeInEveryLanguage()
    {
        QFETCH(QString, entry);
        QFETCH(QString, deferred);
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // The station starts in Italien, and the switch to deferred entry comes before the
        // language change, so the caption must keep the mode through the change.
        f.settings.setLanguage("F4ABC", Language::Italien);
        Main& main = f.start();
        f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        f.find<QAction>(entry.toLatin1())->trigger();

        QVERIFY(!main.realTimeMode());
        QVERIFY(f.find<QAction>("Mnu_Date_Auto_Non")->isChecked());
        QCOMPARE(f.find<QLabel>("Label13")->text(), deferred);
    }

    void menus_haveAccessKeysAndOpenWithAlt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Francais") << "Francais";
        QTest::newRow("Italien") << "Italien";
        QTest::newRow("Anglais") << "Anglais";
        // A language the program does not know must fall back to the captions of the window's
        // design.
        QTest::newRow("unknown, design captions") << "Deutsch";
    }

    void menus_haveAccessKeysAndOpenWithAlt()
    {
        QFETCH(QString, language);
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // The language is written to the store as plain text, so an unknown name such as "Deutsch"
        // can be stored.
        f.store->write("Setup F4ABC", "Language", language.toStdString());
        Main& main = f.start();
        // All menus and submenus are checked, and every fault is listed in the failure message.
        const QStringList faults = accessKeyFaults(main.menuBar()->actions());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // The Cluster entry opens a window of its own, not a menu.
        QWidget* callsign = f.find("Ind_A");
        for (QAction* entry : main.menuBar()->actions()) {
            // Entries without a menu are skipped; they have no popup to open.
            if (!entry->menu())
                continue;
            // The mnemonic is Alt with the entry's access key, pressed while the focus is in the
            // callsign field.
            const QKeyCombination key = QKeySequence::mnemonic(entry->text())[0];
            QVERIFY(test::keyboard::press(callsign, key.key(), key.keyboardModifiers()));
            QTRY_COMPARE(QApplication::activePopupWidget(), entry->menu());
            // Escape closes the menu and leaves the menu bar for the entry again.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            // If Escape leaves the menu bar in key navigation, a second Escape hands the focus
            // back.
            if (QApplication::focusWidget() == main.menuBar())
                QTest::keyClick(main.menuBar(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // Each menu must give the focus back to the callsign field before the next menu is
            // tried.
            QTRY_COMPARE(QApplication::focusWidget(), callsign);
        }
    }

    void escape_clearsTheEntryInProgress()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        f.start();
        auto* callsign = f.find<QLineEdit>("Ind_A");
        auto* prefix = f.find<QLineEdit>("Ref_A");
        QVERIFY(test::keyboard::type(callsign, "F1AAA"));
        // Pressing the key in the callsign field moves on to the prefix field, which the next line
        // types into.
        QVERIFY(test::keyboard::press(callsign));
        QVERIFY(test::keyboard::type(prefix, "FFF"));

        // Escape in the prefix field clears both fields, disables the prefix field, and puts the
        // focus back on the callsign field.
        QVERIFY(test::keyboard::press(prefix, Qt::Key_Escape));
        QCOMPARE(QApplication::focusWidget(), callsign);
        QVERIFY(callsign->text().isEmpty());
        QVERIFY(prefix->text().isEmpty());
        QVERIFY(!prefix->isEnabled());
        // The next callsign, typed at once, stays: the clear is over when Escape is.
        QVERIFY(test::keyboard::type(callsign, "f5xyz"));
        // Waiting 200 ms gives any later clearing time to run; the typed callsign must still be
        // there, shown upper-case.
        QTest::qWait(200);
        QCOMPARE(callsign->text(), QStringLiteral("F5XYZ"));
    }

    void language_isRestoredAtTheNextStart()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        f.start();
        f.find<QAction>("Mnu_Italien")->trigger();
        // Resetting the held Main closes the window; the next start must take the language from
        // the store.
        f.main.reset();

        Main& main = f.start();
        QCOMPARE(main.language(), Language::Italien);
        QVERIFY(f.find<QAction>("Mnu_Italien")->isChecked());
        QVERIFY(!f.find<QAction>("Mnu_Francais")->isChecked());
        QCOMPARE(shown(f.find<QMenu>("Mnu_Option")->title()), QStringLiteral("opzioni"));
        QCOMPARE(f.find<QGroupBox>("L_Sites")->title(),
                 QStringLiteral("Un clic su un QSO per visualizzare o eliminarlo, doppio clic "
                                "per modificarlo"));
    }

    void unknownStoredLanguage_keepsTheFrenchDesign()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        f.store->write("Setup F4ABC", "Language", "Deutsch");
        Main& main = f.start();
        // The unknown stored language is shown as French, but the store keeps "Deutsch" unchanged.
        QCOMPARE(main.language(), Language::Francais);
        QVERIFY(f.find<QAction>("Mnu_Francais")->isChecked());
        QCOMPARE(shown(f.find<QAction>("Mnu_Quitter")->text()), QStringLiteral("Quitter QOR_ZUZ"));
        QCOMPARE(f.store->read("Setup F4ABC", "Language", ""), std::string("Deutsch"));
    }

    void optionMenus_areStoredPerStationAndEntryModeIsNot()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        Main& main = f.start();
        // With no stored values, the separator is off and the list update is manual.
        QVERIFY(f.find<QAction>("Mnu_Sep_Non")->isChecked());
        QVERIFY(f.find<QAction>("Mnu_MAJ_Manu")->isChecked());

        f.find<QAction>("Mnu_Sep_Oui")->trigger();
        f.find<QAction>("Mnu_MAJ_Auto")->trigger();
        f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        // The separator is stored as "True" and the automatic update as "Oui", both in the
        // station's section.
        QCOMPARE(f.store->read("Setup F4ABC", "Separateur", ""), std::string("True"));
        QCOMPARE(f.store->read("Setup F4ABC", "Liste Auto", ""), std::string("Oui"));
        // Deferred entry takes effect at once but is not stored, so after the restart real-time
        // entry is back.
        QVERIFY(!main.realTimeMode());
        QCOMPARE(f.find<QLabel>("Label13")->text(), QStringLiteral("En Differé"));
        QVERIFY(!f.find<QAction>("Mnu_Date_Auto_Oui")->isChecked());

        f.main.reset();
        Main& restarted = f.start();
        QVERIFY(f.find<QAction>("Mnu_Sep_Oui")->isChecked());
        QVERIFY(!f.find<QAction>("Mnu_Sep_Non")->isChecked());
        QVERIFY(f.find<QAction>("Mnu_MAJ_Auto")->isChecked());
        QVERIFY(restarted.realTimeMode());
        QVERIFY(f.find<QAction>("Mnu_Date_Auto_Oui")->isChecked());
        QCOMPARE(f.find<QLabel>("Label13")->text(), QStringLiteral("En temps réel"));

        f.find<QAction>("Mnu_MAJ_Manu")->trigger();
        // Going back to manual stores "Non".
        QCOMPARE(f.store->read("Setup F4ABC", "Liste Auto", ""), std::string("Non"));
    }

    // A station option written by something other than its menu is ticked at once.
    void optionMenus_followTheirSettings()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        f.start();
        // The values are written through the settings, not the menus, and each menu entry must
        // tick to match.
        f.settings.setFlag(setting::Separator, "F4ABC", true);
        f.settings.setYes(setting::ConfirmSave, "F4ABC", false);
        f.settings.setText(setting::SiteAlertForm, "F4ABC", "Bandeau");
        f.settings.setAutomaticSiteListUpdate("F4ABC", true);
        // The menus may update only after events are processed, so the first check waits.
        QTRY_VERIFY(f.find<QAction>("Mnu_Sep_Oui")->isChecked());
        QVERIFY(f.find<QAction>("Mnu_Confirmer_Non")->isChecked());
        QVERIFY(f.find<QAction>("Mnu_Alerte_Bandeau")->isChecked());
        QVERIFY(f.find<QAction>("Mnu_MAJ_Auto")->isChecked());
    }

    void lowerCaseOui_meansManualUpdate()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // The stored text is read as it is: lower-case "oui" does not turn on automatic update,
        // since automatic is stored as "Oui".
        f.store->write("Setup F4ABC", "Liste Auto", "oui");
        f.start();
        QVERIFY(f.find<QAction>("Mnu_MAJ_Manu")->isChecked());
    }

    void stationMenu_switchesToAnotherStationsLog()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        test::writeLines(f.logPath("F4ABC"),
                         {Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16")});
        test::writeLines(f.logPath("F5XYZ_P"),
                         {Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16"),
                          Contact.callsign("F1BBB").reference("FFF-0002").date("01/01/16")});
        // Stored index 10 selects "144 Mhz" and index 2 selects "FM" once this station is chosen.
        f.settings.setIndex(setting::Band, "F5XYZ_P", 10);
        f.settings.setIndex(setting::Mode, "F5XYZ_P", 2);
        Main& main = f.start();

        f.find<QAction>("Mnu_New_Indicatif")->trigger();
        auto* station = f.find<QDialog>("Station");
        // The station window is not modal, so the main window stays usable behind it.
        QVERIFY(station && station->isVisible() && !station->isModal());
        f.find<QAction>("Mnu_New_Indicatif")->trigger();
        // A second trigger while the station window is open must not create another one.
        QCOMPARE(main.findChildren<QDialog*>(QStringLiteral("Station")).size(), 1);

        QVERIFY(keyboard::waitActive(station));
        QVERIFY(keyboard::type(station->findChild<QLineEdit*>(QStringLiteral("New_Indicatif")),
                               QStringLiteral("f5xyz/p")));
        station->findChild<QPushButton*>(QStringLiteral("Validation"))->click();
        QCOMPARE(main.stationCallsign(), std::string("F5XYZ_P"));
        QCOMPARE(f.find<QLabel>("I_Station")->text(), QStringLiteral("F5XYZ/P"));
        QCOMPARE(f.find<QListView>("Liste_WCA")->model()->rowCount(), 2);
        QCOMPARE(f.find<QComboBox>("Bande_A")->currentText(), QStringLiteral("144 Mhz"));
        QCOMPARE(f.find<QComboBox>("Mode_A")->currentText(), QStringLiteral("FM"));
        QCOMPARE(f.settings.stationCallsign(), std::string("F5XYZ_P"));
        // After validation the station window is deleted, so the lookup by name finds nothing.
        QTRY_VERIFY(!f.find<QDialog>("Station"));
        // The window closed, the keys are in the entry again, not lost until a Tab.
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QTRY_COMPARE(QApplication::focusWidget(), f.find("Ind_A"));
    }

    // Escape out of a menu leaves the menu bar navigating by keys, where the next letter
    // opens another menu ("S", the station's, and Enter a new station). Once a command has
    // run, the operator's keys go to the entry field he was in.
    void menuCommand_givesTheKeysBackToTheEntry()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        Main& main = f.start();
        QWindow* window = main.windowHandle();
        QWidget* callsign = f.find("Ind_A");
        QVERIFY(keyboard::focusIsOn(callsign));

        QTest::keyClick(window, Qt::Key_I, Qt::AltModifier); // the help menu
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(window, Qt::Key_E, Qt::AltModifier); // the entry mode's menu
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Inside the entry mode's menu, D picks deferred entry; afterwards the focus must go back
        // to the callsign field.
        QTest::keyClick(window, Qt::Key_D); // deferred entry
        QTRY_VERIFY(!main.realTimeMode());
        QTRY_COMPARE(QApplication::focusWidget(), callsign);

        // Each field is typed and then the key is pressed, so the typing ends on Date_A. None of
        // these letters may act on the menu bar.
        for (const auto& [field, typed] : {std::pair{"Ind_A", "sp9zzz"}, std::pair{"Ref_A", "spff"},
                                           std::pair{"Num_A", "0931"}}) {
            QVERIFY(keyboard::type(f.find(field), QString::fromLatin1(typed)));
            QVERIFY(keyboard::press(f.find(field)));
        }
        QVERIFY(keyboard::focusIsOn(f.find("Date_A")));
        QCOMPARE(f.find<QLineEdit>("Ind_A")->text(), QStringLiteral("SP9ZZZ"));
        // No station was made or chosen by the keys.
        QCOMPARE(main.stationCallsign(), std::string("F4ABC"));
        QCOMPARE(f.settings.stationCallsign(), std::string("F4ABC"));
        QVERIFY(!std::filesystem::exists(f.logPath("SPFF")));
        QVERIFY(!f.find<QDialog>("Station"));
    }

    // Escape closes each small window, and the keys come back to where they were.
    void escape_closesASmallWindow_data()
    {
        // Windows opened from a menu hand the keys back to the callsign field. Windows opened by a
        // button hand them back to that button.
        QTest::addColumn<QString>("opener"); // a menu entry or a button of the main window
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keysBackTo");
        QTest::newRow("score") << "Mnu_Score_ZUZ"
                               << "Score_ZUZ"
                               << "Ind_A";
        QTest::newRow("prefixes") << "Mnu_Pref_Contacte"
                                  << "Liste_Prefixes"
                                  << "Ind_A";
        QTest::newRow("contacted sites") << "Mnu_Site_Contacte"
                                         << "Aff_Contacte"
                                         << "Ind_A";
        QTest::newRow("charts") << "Mnu_Graphiques"
                                << "Graphiques"
                                << "Ind_A";
        QTest::newRow("radio settings") << "Mnu_Radio"
                                        << "RadioSetup"
                                        << "Ind_A";
        QTest::newRow("search") << "Rechercher"
                                << "Recherche_Indicatif"
                                << "Rechercher";
        QTest::newRow("site detail") << "Detail_du_Site"
                                     << "Detail_Site"
                                     << "Detail_du_Site";
    }

    void escape_closesASmallWindow()
    {
        QFETCH(QString, opener);
        QFETCH(QString, window);
        QFETCH(QString, keysBackTo);
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        test::writeLines(f.logPath("F4ABC"),
                         {Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16")});
        // A site list with a header line, column names and the one logged reference, so the site
        // detail has a site to show.
        test::writeLines(f.context.programDirectory / "Liste_Sites.csv",
                         {"Rev 001 01/01/16;;;", "reference;status;name;program",
                          "FFF-0001;active;Foret de Rambouillet;FFF"});
        Main& main = f.start();
        // The opener is tried first as a menu action and, when no action has that name, as a
        // button of the main window.
        if (auto* entry = f.find<QAction>(qPrintable(opener))) {
            entry->trigger();
        } else {
            // A button, as a mouse presses it: the contact shown first for the site's detail.
            auto* list = f.find<QListView>("Liste_WCA");
            test::mouse::click(list->viewport(),
                               list->visualRect(list->model()->index(0, 0)).center());
            auto* button = f.find<QPushButton>(qPrintable(opener));
            test::mouse::click(button, button->rect().center());
        }
        // The QPointer becomes null when the window is deleted, so the Escape check that follows
        // proves the window was deleted, not just hidden.
        QPointer<QWidget> shown;
        QTRY_VERIFY((shown = topLevel(window)) && shown->isVisible());
        QVERIFY(keyboard::waitActive(shown));
        QVERIFY(keyboard::press(QApplication::focusWidget(), Qt::Key_Escape));
        QTRY_VERIFY(!shown);
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QTRY_COMPARE(QApplication::focusWidget(), f.find(qPrintable(keysBackTo)));
        QVERIFY(f.prompt.shown.isEmpty());
    }

    // Windows opened before a change follow it, each keeping its place: a contact saved in
    // the entry, then one added by another program, reach the contacted sites, the
    // prefixes, the score and the charts.
    void openWindows_followTheLog()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        // LogFile is used on its own, as a program other than the window would use it, to append a
        // line later.
        const LogFile log(f.context.programDirectory, "F4ABC");
        test::writeLines(f.logPath("F4ABC"),
                         {Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16"),
                          Contact.callsign("F1BBB").reference("FFF-0002").date("02/01/16")});
        Main& main = f.start();
        for (const char* entry :
             {"Mnu_Site_Contacte", "Mnu_Pref_Contacte", "Mnu_Graphiques", "Mnu_Score_ZUZ"})
            f.find<QAction>(entry)->trigger();
        QWidget* score = topLevel("Score_ZUZ");
        QVERIFY(keyboard::waitActive(score));
        // The score window follows prefix EAFF, so its count shows contacts with that prefix.
        QVERIFY(keyboard::replaceAndEnter(score->findChild<QLineEdit*>("Pref_X"), "eaff"));
        const auto shown = [](const char* window, const char* list) {
            const auto* view = topLevel(window)->findChild<QListView*>(QString::fromLatin1(list));
            QStringList rows;
            for (int row = 0; row < view->model()->rowCount(); ++row)
                rows << view->model()->index(row, 0).data().toString();
            return rows;
        };
        const auto charted = [] {
            const auto* view = topLevel("Graphiques")->findChild<QChartView*>("Graphique_Prefixes");
            return qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).first())
                ->categories();
        };
        // Before the save there are two contacts, and the chart has only the FFF category.
        QCOMPARE(shown("Aff_Contacte", "Liste_ZUZ_Contacte").size(), 2);
        QCOMPARE(charted(), QStringList{"FFF"});

        // The score window was active, so the main window is activated again before its fields are
        // typed into.
        main.activateWindow();
        QVERIFY(keyboard::waitActive(&main));
        f.find("Ind_A")->setFocus();
        for (const auto& [field, typed] : {std::pair{"Ind_A", "ea1qq"}, std::pair{"Ref_A", "eaff"},
                                           std::pair{"Num_A", "0123"}}) {
            QVERIFY(keyboard::type(f.find(field), QString::fromLatin1(typed)));
            QVERIFY(keyboard::press(f.find(field)));
        }
        // Queues true as the answer to the prompt raised when Ctrl+Return in Mode_A saves the
        // entry.
        f.prompt.answers.enqueue(true);
        QVERIFY(keyboard::press(f.find("Mode_A"), Qt::Key_Return, Qt::ControlModifier));
        QCOMPARE(shown("Aff_Contacte", "Liste_ZUZ_Contacte").size(), 3);
        QVERIFY(shown("Liste_Prefixes", "L_PrefX").join(u'|').contains("EAFF"));
        // The saved EAFF contact adds a second chart category and makes the EAFF score 1.
        QCOMPARE(charted(), (QStringList{"FFF", "EAFF"}));
        QCOMPARE(score->findChild<QLineEdit*>("ZUZ_Cont")->text().trimmed(), QStringLiteral("1"));

        // Another program adds a contact: every window shows it once the log is read again.
        QCOMPARE(log.AppendLogLine(
                        Contact.callsign("EA2ZZ").reference("EAFF-0124").date("03/01/16").line())
                     .outcome,
                 LogChange::Done);
        QTRY_COMPARE(shown("Aff_Contacte", "Liste_ZUZ_Contacte").size(), 4);
        QTRY_COMPARE(score->findChild<QLineEdit*>("ZUZ_Cont")->text().trimmed(),
                     QStringLiteral("2"));
        QCOMPARE(f.find<QListView>("Liste_WCA")->model()->rowCount(), 4);
        // No prompt appeared that the test had not expected.
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // The window comes back as it was left: place, size, and the spots window open.
    void layout_isKeptAcrossARestart()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        Main& main = f.start();
        main.resize(1300, 860);
        f.find<QAction>("Mnu_Spots_Cluster")->trigger();
        QVERIFY(main.findChild<QDockWidget*>(QStringLiteral("Spots_Cluster"))->isVisible());
        main.close();
        // Closing the window stores the spots window as open under the "Setup " section.
        QCOMPARE(f.store->read("Setup ", "Spots Ouverts", ""), std::string("Oui"));

        f.main.reset();
        Main& again = f.start();
        auto* spots = again.findChild<QDockWidget*>(QStringLiteral("Spots_Cluster"));
        QVERIFY(spots && spots->isVisible());
        // The size set before the close comes back at the next start.
        QCOMPARE(again.size(), QSize(1300, 860));

        // Closed at the exit, it stays closed at the next start.
        spots->close();
        again.close();
        f.main.reset();
        f.start();
        // The spots window was closed before the exit, so no dock of that name exists at the next
        // start.
        QVERIFY(!f.find<QDockWidget>("Spots_Cluster"));
    }

    // The spots window below the entry leaves the log a dozen rows at least, and the newest
    // contact, selected, in view.
    void spotsWindow_leavesTheLogItsRows()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        std::vector<std::string> log;
        // 28 days times 12 months makes 336 contacts, enough rows to need scrolling; the newest is
        // row 335.
        for (int day = 1; day <= 28; ++day)
            for (int month = 1; month <= 12; ++month)
                log.push_back(Contact.callsign("F1AAA")
                                  .reference("FFF-0001")
                                  .date(QStringLiteral("%1/%2/16")
                                            .arg(day, 2, 10, QLatin1Char('0'))
                                            .arg(month, 2, 10, QLatin1Char('0'))
                                            .toStdString())
                                  .line());
        test::writeLines(f.logPath("F4ABC"), log);
        Main& main = f.start();
        main.resize(1440, 860);
        f.find<QAction>("Mnu_Spots_Cluster")->trigger();
        auto* list = f.find<QListView>("Liste_WCA");
        const QModelIndex newest = list->model()->index(int(log.size()) - 1, 0);
        // The spots window may take the place only after layout, so the test waits until the
        // list's viewport holds at least twelve rows.
        QTRY_VERIFY(list->viewport()->height() >= 12 * list->sizeHintForRow(0));
        QCOMPARE(list->currentIndex(), newest);
        // The selected newest row must also lie inside the visible part of the list.
        QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(newest)));
    }

    void quit_closesEveryWindow()
    {
        MainFixture f;
        f.settings.setStationCallsign("F4ABC");
        Main& main = f.start();
        f.find<QAction>("Mnu_New_Indicatif")->trigger();
        QPointer<QDialog> station = f.find<QDialog>("Station");
        QVERIFY(station && station->isVisible());
        // Quitting must close the open station window together with the main window.
        f.find<QAction>("Mnu_Quitter")->trigger();
        QVERIFY(!main.isVisible());
        QVERIFY(!station || !station->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
