// The real program on an X server of the test's own, managed by openbox and driven by
// xdotool's key presses and clicks: a first start, contacts typed in real time and in
// deferred entry, a modification by double click, a deletion, the report windows, a
// change of language, and a second start that finds everything remembered; then, at the
// radio, Hamlib's dummy radio and a cluster of the test's own, a spotted site logged with
// a double click and one key, a new site spotted that raises one desktop notification (on
// a notification service the test plays on a D-Bus session of its own) whose click takes
// it into the entry; the standard ADIF upload of one site and the charts; the contacted
// sites and the charts following the log while a contact is saved and while qor_zuz_cli
// imports another. Each step is checked on the log, settings and exported files and leaves
// a screenshot in the build folder.

#include "e2e/SelectedRow.h"
#include "e2e/XSession.h"
#include "support/FakeCluster.h"
#include "support/FakeNotifications.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using test::XSession;
using test::XWindow;

namespace {

// Long enough for the sanitizer build on a busy machine; a wait ends as soon as it can.
constexpr int WaitMs = 30000;

const QString MainTitle = QStringLiteral("  QOR_ZUZ    Zorozu Veraz Aduvo");
const QString MessageTitle = QStringLiteral("QOR_ZUZ");
const QString StationCallsign = QStringLiteral("F4ABC_P");
const QString GlobalSection = QStringLiteral("Setup ");
const QString StationSection = GlobalSection + StationCallsign;

// The palette of the Fusion style, which the program is given here: the selected row of a
// list and the list's background.
const QColor Highlight(48, 140, 198);
const QColor Base(Qt::white);
// The background of an award spot in the spots window, and of the mark of a new site.
const QColor AwardSpot(255, 236, 179);
const QColor NewSiteMark(255, 138, 128);

// The menus of the main window's menu bar, in order, and the place of each entry used.
enum Menu { Fichier, Option, Langue, Station, Date_Auto, Outils, Affichage, Cluster, Diplome };
struct MenuEntry {
    Menu menu;
    QList<int> path; // the entry's place in its menu, then in its submenu
};
const MenuEntry Mnu_Export_ADIF_Standard{Fichier, {1}};
const MenuEntry Mnu_Quitter{Fichier, {5}};
const MenuEntry Mnu_Radio{Option, {1}};
const MenuEntry Mnu_Confirmer_Non{Option, {2, 1}};
const MenuEntry Mnu_Anglais{Langue, {0}};
const MenuEntry Mnu_Date_Auto_Non{Date_Auto, {1}};
const MenuEntry Mnu_Sep_Oui{Outils, {2, 0}};
const MenuEntry Mnu_Site_Contacte{Affichage, {0}};
const MenuEntry Mnu_Pref_Contacte{Affichage, {1}};
const MenuEntry Mnu_Spots_Cluster{Affichage, {2}};
const MenuEntry Mnu_Score_ZUZ{Diplome, {0}};
const MenuEntry Mnu_Graphiques{Diplome, {3}};

// One contact as the log holds it: 127 columns of Windows-1252 text.
struct Contact {
    QByteArray callsign{};
    QByteArray reference{};
    char repeatMark = ' ';
    QByteArray date{};
    QByteArray time{};
    QByteArray mode{};
    QByteArray band{};
    QByteArray rstReceived{};
    QByteArray rstSent{};
    QByteArray siteName{};
    char qslReceived = ' ';
    char qslSent = ' ';

    QByteArray line() const
    {
        const auto field = [](const QByteArray& text, int width) {
            return text.leftJustified(width, ' ', true);
        };
        return field(callsign, 12) + "     " + field(reference, 10) + repeatMark + date + ' ' +
               time + ' ' + field(mode, 3) + ' ' + field(band, 7) + ' ' + field(rstReceived, 3) +
               ' ' + field(rstSent, 3) + ' ' + field(siteName, 60) + ' ' + qslReceived + ' ' +
               qslSent;
    }
};

// Columns of a log line (from 0) that the steps read or change.
constexpr int ReferenceColumn = 17;
constexpr int DateColumn = 28;
constexpr int TimeColumn = 37;
constexpr int RstSentColumn = 59;
constexpr int QslReceivedColumn = 124;

const QByteArray SiteList = "Rev 001 01/01/16;;;\r\n"
                            "Reference;Statut;Nom;Programme\r\n"
                            "FFF-0025;active;Marais de la Vilaine;FFF\r\n"
                            "FFF-0107;active;Etang de la Horre;FFF\r\n"
                            "DLFF-0001;active;Wattenmeer;DLFF\r\n"
                            "ONFF-0123;active;Foret de Soignes;ONFF\r\n"
                            "EAFF-0001;active;Do\xF1"
                            "ana;EAFF\r\n";

// A contact brought over with the station's log from another machine, older than all.
const Contact Brought{.callsign = "F5XYZ",
                      .reference = "FFF-0107",
                      .date = "01/06/15",
                      .time = "10:00",
                      .mode = "SSB",
                      .band = "7.0 Mhz",
                      .rstReceived = "59",
                      .rstSent = "59",
                      .siteName = "ETANG DE LA HORRE"};

// The "DD/MM/YY HH:MM" a contact logged in real time may carry: the UTC minute the clock
// showed between `from` (less the few seconds its label may lag behind) and now.
QStringList clockStamps(const QDateTime& from)
{
    QStringList stamps;
    const QDateTime to = QDateTime::currentDateTimeUtc();
    QDateTime minute = from.addSecs(-5);
    minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
    for (; minute <= to; minute = minute.addSecs(60))
        stamps << minute.toString(QStringLiteral("dd/MM/yy hh:mm"));
    return stamps;
}

// A point inside a cell of a list painted in `background`, at least `width` pixels wide;
// nothing when the picture shows none.
std::optional<QPoint> findPaintedCell(const QImage& window, QColor background, int width = 24)
{
    const QRgb wanted = background.rgb();
    for (int y = 0; y < window.height(); ++y) {
        int run = 0;
        for (int x = 0; x < window.width(); ++x) {
            run = window.pixel(x, y) == wanted ? run + 1 : 0;
            if (run == width)
                return QPoint(x - width / 2, y);
        }
    }
    return std::nullopt;
}

QString stampOf(const QByteArray& line)
{
    return QString::fromLatin1(line.mid(DateColumn, 8) + ' ' + line.mid(TimeColumn, 5));
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstStart_asksForTheStation();
    void realTime_cwContactTakesItsReports();
    void realTime_bandChosenWithArrowKeys();
    void realTime_siteAlreadyInTheLogIsMarked();
    void deferred_dateAndTimeTypedWithSeparators();
    void menuLeftWithEscape_keysStayInTheEntry();
    void numberWithALetter_isRefused();
    void doubleClick_modifiesTheContact();
    void delete_answeredNoThenYes();
    void searchWindow_opensFromItsButton();
    void reportWindow_opensFromItsMenu_data();
    void reportWindow_opensFromItsMenu();
    void language_changesAtOnce();
    void quitAndStartAgain_remembersStationLanguageBandAndMode();
    void atTheRadio_radioClusterAndQuestionSetInTheWindows();
    void atTheRadio_spottedSiteLoggedWithADoubleClickAndOneKey();
    void atTheRadio_newSiteSpottedRaisesOneAlert_whoseClickTakesIt();
    void standardAdif_uploadOfOneSiteFromTheFileMenu();
    void charts_openFromTheAwardMenu();
    void openWindows_followTheLogWhoeverWritesIt();
    void quit_endsWithStatusZero();

private:
    bool startProgram();
    bool quitProgram();
    QString programState() const;
    [[nodiscard]] bool waited(bool done, const QString& what) const;

    [[nodiscard]] bool waitForMainWindow();
    [[nodiscard]] bool openMenuWith(const QString& key);
    std::optional<XWindow> waitForOtherWindow();
    [[nodiscard]] bool acknowledgeMessage(const QString& shotName);
    [[nodiscard]] bool answerQuestion(bool yes, const QString& shotName);
    [[nodiscard]] bool waitUntilGone(const XWindow& window);
    QString buttonKey(const char* caption) const;

    void enter(const QString& text);
    void pressEnter(int times);
    [[nodiscard]] bool choose(const MenuEntry& entry);
    [[nodiscard]] bool clickRow(int row, int clicks, int selectedRow);
    [[nodiscard]] bool save(const QString& shotName);
    void checkRealTimeContact(Contact contact, const QDateTime& typedFrom);
    [[nodiscard]] bool bringForward(const MenuEntry& entry, const XWindow& window);

    QString programFolder() const { return m_home.filePath(QStringLiteral("zuz")); }
    QString logPath() const;
    QList<QByteArray> logLines() const;
    [[nodiscard]] bool waitForLog(const QList<QByteArray>& expected);
    [[nodiscard]] bool waitForLogSize(qsizetype size);
    QString settingsFile() const;
    QString setting(const QString& section, const QString& key) const;
    [[nodiscard]] bool waitForSetting(const QString& section, const QString& key,
                                      const QString& value);
    void shot(const QString& name);

    QTemporaryDir m_home;
    std::unique_ptr<zuz::test::FakeCluster> m_cluster;        // from the steps at the radio on
    std::unique_ptr<test::FakeNotifications> m_notifications; // the same
    std::unique_ptr<XSession> m_x;
    QProcess m_program;
    XWindow m_main;
    QString m_language = QStringLiteral("Francais");
    QList<QByteArray> m_log; // what the log must hold after each step
    int m_shots = 0;
    QString m_failedStep;
    bool m_skipped = false;
};

void DesktopTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    QDir screenshots(QStringLiteral(ZUZ_SCREENSHOTS_DIR));
    QVERIFY(screenshots.removeRecursively() && screenshots.mkpath(QStringLiteral(".")));

    m_x = std::make_unique<XSession>(m_home.path(), QStringLiteral(ZUZ_OPENBOX_CONFIG));
    QString error;
    QVERIFY2(m_x->start(error), qPrintable(error));

    QVERIFY(QDir().mkpath(programFolder()));
    QFile sites(programFolder() + QStringLiteral("/Liste_Sites.csv"));
    QVERIFY(sites.open(QIODevice::WriteOnly) && sites.write(SiteList) == SiteList.size());
    m_log = {Brought.line()};
    QFile log(logPath());
    QVERIFY(log.open(QIODevice::WriteOnly) && log.write(Brought.line() + "\r\n") == 129);
}

// A step that follows a failed one would only fail for its sake.
void DesktopTest::init()
{
    m_skipped = !m_failedStep.isEmpty();
    if (m_skipped)
        QSKIP(qPrintable(QStringLiteral("the step %1 failed").arg(m_failedStep)));
}

// A failed step leaves the screen as it found it.
void DesktopTest::cleanup()
{
    if (m_skipped || !QTest::currentTestFailed())
        return;
    m_failedStep = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    shot(m_failedStep + (tag.isEmpty() ? tag : u'-' + tag) + QStringLiteral("-failed"));
}

void DesktopTest::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    m_cluster.reset();
    m_notifications.reset();
    m_x.reset();
}

// ---- The steps, in the order an operator takes them ----

void DesktopTest::firstStart_asksForTheStation()
{
    QVERIFY(startProgram());
    QVERIFY(acknowledgeMessage(QStringLiteral("first-installation-message")));
    const auto station = waitForOtherWindow();
    QVERIFY(waited(station.has_value(), QStringLiteral("the station window")));
    m_x->type(QStringLiteral("f4abc/p"));
    shot(QStringLiteral("station-callsign-typed"));
    // Enter ends the callsign and hands over to the button, which a further Enter clicks.
    m_x->keys({QStringLiteral("Return"), QStringLiteral("Return")});
    QVERIFY(waitForMainWindow());
    shot(QStringLiteral("first-start-main-window"));

    QCOMPARE(setting(GlobalSection, QStringLiteral("Indicatif Station")), StationCallsign);
    QCOMPARE(setting(StationSection, QStringLiteral("Language")), m_language);
    QCOMPARE(logLines(), m_log);
}

void DesktopTest::realTime_cwContactTakesItsReports()
{
    const QDateTime typedFrom = QDateTime::currentDateTimeUtc();
    enter(QStringLiteral("on4xyz"));
    enter(QStringLiteral("fff"));
    enter(QStringLiteral("0025"));
    // The mode typed over the remembered one, in lower case; the band two entries down.
    m_x->keys({QStringLiteral("ctrl+a")});
    enter(QStringLiteral("cw"));
    m_x->keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    // The reports, preset to 599, the site name and the QSL boxes are passed with Enter.
    pressEnter(5);
    QVERIFY(save(QStringLiteral("cw-save-question")));
    checkRealTimeContact({.callsign = "ON4XYZ",
                          .reference = "FFF-0025",
                          .mode = "CW",
                          .band = "7.0 Mhz",
                          .rstReceived = "599",
                          .rstSent = "599",
                          .siteName = "MARAIS DE LA VILAINE"},
                         typedFrom);
    if (QTest::currentTestFailed())
        return;
    shot(QStringLiteral("cw-contact-saved"));
    QCOMPARE(setting(StationSection, QStringLiteral("Mode Utilise")), QStringLiteral("1"));
    QCOMPARE(setting(StationSection, QStringLiteral("bande Utilisee")), QStringLiteral("2"));
}

void DesktopTest::realTime_bandChosenWithArrowKeys()
{
    const QDateTime typedFrom = QDateTime::currentDateTimeUtc();
    enter(QStringLiteral("dl1abc"));
    enter(QStringLiteral("dlff"));
    enter(QStringLiteral("0001"));
    // From the remembered CW up to SSB; from the remembered 7.0 Mhz two down to 14 Mhz.
    m_x->keys({QStringLiteral("Up"), QStringLiteral("Return"), QStringLiteral("Down"),
               QStringLiteral("Down"), QStringLiteral("Return")});
    m_x->keys({QStringLiteral("ctrl+a")});
    enter(QStringLiteral("57"));
    // Report sent and site name as they stand; the QSL received ticked with the space bar.
    m_x->keys({QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("space"),
               QStringLiteral("Return"), QStringLiteral("Return")});
    QVERIFY(save(QStringLiteral("arrow-keys-save-question")));
    checkRealTimeContact({.callsign = "DL1ABC",
                          .reference = "DLFF-0001",
                          .mode = "SSB",
                          .band = "14 Mhz",
                          .rstReceived = "57",
                          .rstSent = "59",
                          .siteName = "WATTENMEER",
                          .qslReceived = '*'},
                         typedFrom);
    if (QTest::currentTestFailed())
        return;
    shot(QStringLiteral("arrow-keys-contact-saved"));
    QCOMPARE(setting(StationSection, QStringLiteral("Mode Utilise")), QStringLiteral("0"));
    QCOMPARE(setting(StationSection, QStringLiteral("bande Utilisee")), QStringLiteral("4"));
}

void DesktopTest::realTime_siteAlreadyInTheLogIsMarked()
{
    const QDateTime typedFrom = QDateTime::currentDateTimeUtc();
    enter(QStringLiteral("g3abc"));
    enter(QStringLiteral("fff"));
    enter(QStringLiteral("0025"));
    QVERIFY(acknowledgeMessage(QStringLiteral("already-contacted-message")));
    // Mode, band, reports, site name and QSL boxes as they stand.
    pressEnter(7);
    QVERIFY(save(QStringLiteral("already-contacted-save-question")));
    checkRealTimeContact({.callsign = "G3ABC",
                          .reference = "FFF-0025",
                          .repeatMark = '*',
                          .mode = "SSB",
                          .band = "14 Mhz",
                          .rstReceived = "59",
                          .rstSent = "59",
                          .siteName = "MARAIS DE LA VILAINE"},
                         typedFrom);
    if (QTest::currentTestFailed())
        return;
    shot(QStringLiteral("already-contacted-saved"));
}

void DesktopTest::deferred_dateAndTimeTypedWithSeparators()
{
    QVERIFY(choose(Mnu_Sep_Oui));
    QVERIFY(waitForSetting(StationSection, QStringLiteral("Separateur"), QStringLiteral("True")));
    QVERIFY(choose(Mnu_Date_Auto_Non));
    enter(QStringLiteral("ea3xyz"));
    enter(QStringLiteral("eaff"));
    enter(QStringLiteral("0001"));
    // Digits only: the separators come in as they are typed.
    enter(QStringLiteral("140723"));
    enter(QStringLiteral("1834"));
    // Mode, band, reports and site name as they stand; only the QSL sent ticked.
    pressEnter(6);
    m_x->keys({QStringLiteral("space"), QStringLiteral("Return")});
    QVERIFY(save(QStringLiteral("deferred-save-question")));

    // Between the contact brought over and those of today.
    m_log.insert(1, Contact{.callsign = "EA3XYZ",
                            .reference = "EAFF-0001",
                            .date = "14/07/23",
                            .time = "18:34",
                            .mode = "SSB",
                            .band = "14 Mhz",
                            .rstReceived = "59",
                            .rstSent = "59",
                            .siteName = "DO\xD1"
                                        "ANA",
                            .qslSent = '*'}
                        .line());
    QVERIFY(waitForLog(m_log));
    shot(QStringLiteral("deferred-contact-saved"));
}

// With the cursor in the callsign, the help menu left with Escape, then deferred entry
// chosen with its access keys: the letters typed next are a contact, not menu commands (in
// the menu bar "S" would open the station menu and Enter make a new station "SPFF").
void DesktopTest::menuLeftWithEscape_keysStayInTheEntry()
{
    QVERIFY(openMenuWith(QStringLiteral("alt+i")));
    m_x->keys({QStringLiteral("Escape")});
    QVERIFY(openMenuWith(QStringLiteral("alt+e")));
    m_x->keys({QStringLiteral("d")});
    enter(QStringLiteral("sp9zzz"));
    enter(QStringLiteral("spff"));
    enter(QStringLiteral("0931"));
    shot(QStringLiteral("menu-escape-contact-typed"));
    // The keys went into the entry: the window is the main one, the station the same.
    const auto active = m_x->activeWindow();
    QVERIFY(active && active->id == m_main.id);
    QCOMPARE(setting(GlobalSection, QStringLiteral("Indicatif Station")), StationCallsign);
    QVERIFY(!QSettings(settingsFile(), QSettings::IniFormat)
                 .childGroups()
                 .contains(QStringLiteral("Setup SPFF")));
    QVERIFY(!QFile::exists(programFolder() + QStringLiteral("/SPFF_ZUZ.log")));
    QCOMPARE(logLines(), m_log);
    m_x->keys({QStringLiteral("Escape")});
}

// A letter in the number is warned of as it is typed and refused at Enter; the log never
// gets "EAFF-00a5".
void DesktopTest::numberWithALetter_isRefused()
{
    enter(QStringLiteral("ea1qq"));
    enter(QStringLiteral("eaff"));
    m_x->type(QStringLiteral("00a"));
    QVERIFY(acknowledgeMessage(QStringLiteral("number-letter-warned")));
    enter(QStringLiteral("5"));
    QVERIFY(acknowledgeMessage(QStringLiteral("number-letter-refused")));
    QCOMPARE(logLines(), m_log);
    // The focus stayed in the number: the reference is mended there.
    m_x->keys({QStringLiteral("ctrl+a")});
    enter(QStringLiteral("0001"));
    QVERIFY(acknowledgeMessage(QStringLiteral("number-mended-site-already-contacted")));
    enter(QStringLiteral("150723"));
    enter(QStringLiteral("0915"));
    pressEnter(7);
    QVERIFY(save(QStringLiteral("number-mended-save-question")));
    QVERIFY(waitForLogSize(m_log.size() + 1));
    const QByteArray saved = logLines().value(2);
    QCOMPARE(saved.left(12).trimmed(), QByteArray("EA1QQ"));
    QCOMPARE(saved.mid(ReferenceColumn, 10), QByteArray("EAFF-0001 "));
    m_log.insert(2, saved);
    QCOMPARE(logLines(), m_log);
    shot(QStringLiteral("number-mended-saved"));
}

void DesktopTest::doubleClick_modifiesTheContact()
{
    // After the save the contact saved is selected, in its place by date; the CW contact
    // is the next row.
    QVERIFY(clickRow(3, 2, 2));
    // Enter walks the contact's fields up to the report sent: callsign, prefix, number,
    // date, time, mode, band, report received.
    pressEnter(8);
    m_x->keys({QStringLiteral("ctrl+a")});
    enter(QStringLiteral("579"));
    m_x->keys({QStringLiteral("Return"), QStringLiteral("space"), QStringLiteral("Return"),
               QStringLiteral("Return")});
    QVERIFY(save(QStringLiteral("modification-save-question")));

    m_log[3].replace(RstSentColumn, 3, "579");
    m_log[3][QslReceivedColumn] = '*';
    QVERIFY(waitForLog(m_log));
    shot(QStringLiteral("modified-contact-saved"));
}

void DesktopTest::delete_answeredNoThenYes()
{
    // From the list, back through the buttons to the delete button.
    const QStringList toDeleteButton{QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                                     QStringLiteral("shift+Tab"), QStringLiteral("Return")};
    // The contact modified is selected; the one to delete is the next row.
    QVERIFY(clickRow(4, 1, 3));
    m_x->keys(toDeleteButton);
    QVERIFY(answerQuestion(false, QStringLiteral("delete-question-answered-no")));
    // Once the answer is dealt with, the last row is selected again and the log unchanged.
    QVERIFY(clickRow(4, 1, 5));
    QCOMPARE(logLines(), m_log);
    m_x->keys(toDeleteButton);
    QVERIFY(answerQuestion(true, QStringLiteral("delete-question-answered-yes")));
    m_log.removeAt(4);
    QVERIFY(waitForLog(m_log));
    shot(QStringLiteral("contact-deleted"));

    // The keys are back in the callsign, not on the delete button: the next contact is
    // typed at once (FFF-0200 is not in the site list, which no message says).
    enter(QStringLiteral("f5del"));
    enter(QStringLiteral("fff"));
    enter(QStringLiteral("0200"));
    enter(QStringLiteral("160723"));
    enter(QStringLiteral("1000"));
    pressEnter(7);
    QVERIFY(save(QStringLiteral("after-delete-save-question")));
    QVERIFY(waitForLogSize(m_log.size() + 1));
    const QByteArray typed = logLines().value(3);
    QCOMPARE(typed.left(12).trimmed(), QByteArray("F5DEL"));
    QCOMPARE(typed.mid(ReferenceColumn, 10), QByteArray("FFF-0200  "));
    m_log.insert(3, typed);
    QCOMPARE(logLines(), m_log);
    shot(QStringLiteral("after-delete-contact-saved"));
}

void DesktopTest::searchWindow_opensFromItsButton()
{
    // From the callsign, past the clear and delete buttons, to the search button.
    m_x->keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
               QStringLiteral("Return")});
    const auto search = waitForOtherWindow();
    QVERIFY(waited(search.has_value(), QStringLiteral("the search window")));
    enter(QStringLiteral("xyz"));
    shot(QStringLiteral("search-found"));
    m_x->keys({QStringLiteral("alt+F4")});
    QVERIFY(waitUntilGone(*search));
}

void DesktopTest::reportWindow_opensFromItsMenu_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Aff_Contacte") << int(Mnu_Site_Contacte.menu) << Mnu_Site_Contacte.path[0]
                                  << QString();
    QTest::newRow("Liste_Prefixes")
        << int(Mnu_Pref_Contacte.menu) << Mnu_Pref_Contacte.path[0] << QString();
    QTest::newRow("Score_ZUZ") << int(Mnu_Score_ZUZ.menu) << Mnu_Score_ZUZ.path[0]
                               << QStringLiteral("fff");
}

void DesktopTest::reportWindow_opensFromItsMenu()
{
    QFETCH(int, menu);
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QVERIFY(choose({Menu(menu), {entry}}));
    const auto report = waitForOtherWindow();
    QVERIFY(waited(report.has_value(), QStringLiteral("the report window")));
    if (!typed.isEmpty())
        enter(typed);
    shot(QStringLiteral("report-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    m_x->keys({QStringLiteral("alt+F4")});
    QVERIFY(waitUntilGone(*report));
}

void DesktopTest::language_changesAtOnce()
{
    QVERIFY(choose(Mnu_Anglais));
    QVERIFY(waitForSetting(StationSection, QStringLiteral("Language"), QStringLiteral("Anglais")));
    m_language = QStringLiteral("Anglais");
    shot(QStringLiteral("language-english"));
}

void DesktopTest::quitAndStartAgain_remembersStationLanguageBandAndMode()
{
    QVERIFY(quitProgram());
    QCOMPARE(setting(GlobalSection, QStringLiteral("Indicatif Station")), StationCallsign);
    QCOMPARE(setting(StationSection, QStringLiteral("Language")), m_language);
    // The modification passed the CW contact's mode and band last.
    QCOMPARE(setting(StationSection, QStringLiteral("Mode Utilise")), QStringLiteral("1"));
    QCOMPARE(setting(StationSection, QStringLiteral("bande Utilisee")), QStringLiteral("2"));
    QCOMPARE(setting(StationSection, QStringLiteral("Separateur")), QStringLiteral("True"));

    QVERIFY(startProgram());
    const auto first = m_x->waitForActiveWindow([](const XWindow&) { return true; }, WaitMs);
    QVERIFY(waited(first.has_value(), QStringLiteral("a window")));
    QVERIFY2(first->name.startsWith(MainTitle), qPrintable(first->name));
    QVERIFY(waitForMainWindow());
    shot(QStringLiteral("started-again"));

    // A contact typed through with Enter takes the remembered mode, band and reports, is
    // stamped by the clock (real-time entry again) and is saved with the English Yes.
    const QDateTime typedFrom = QDateTime::currentDateTimeUtc();
    enter(QStringLiteral("ik2xyz"));
    enter(QStringLiteral("iff"));
    enter(QStringLiteral("0001"));
    pressEnter(7);
    QVERIFY(save(QStringLiteral("started-again-save-question")));
    checkRealTimeContact({.callsign = "IK2XYZ",
                          .reference = "IFF-0001",
                          .mode = "CW",
                          .band = "7.0 Mhz",
                          .rstReceived = "599",
                          .rstSent = "599"},
                         typedFrom);
    if (QTest::currentTestFailed())
        return;
    shot(QStringLiteral("started-again-saved"));
    QVERIFY(quitProgram());
}

// The operator chooses Hamlib's dummy radio in the radio settings (its name typed, then
// Enter, Tab to the save button), turns the save question off in the options, and types
// the address of a cluster on 127.0.0.1 into the spots window, which connects at once.
void DesktopTest::atTheRadio_radioClusterAndQuestionSetInTheWindows()
{
    m_cluster = std::make_unique<zuz::test::FakeCluster>();
    QVERIFY(m_cluster->isListening());
    m_cluster->script = {"DX de ON4XX:     14025.0  ON4ABC       ONFF-0123 CW                    "
                         "1234Z\r\n"};
    m_cluster->closeAfterScript = false;
    m_notifications = std::make_unique<test::FakeNotifications>();
    QString error;
    QVERIFY2(m_notifications->start(error), qPrintable(error));
    QVERIFY(startProgram());
    QVERIFY(waitForMainWindow());

    QVERIFY(choose(Mnu_Radio));
    const auto radio = waitForOtherWindow();
    QVERIFY(waited(radio.has_value(), QStringLiteral("the radio settings window")));
    enter(QStringLiteral("dummy"));
    shot(QStringLiteral("radio-settings"));
    m_x->keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
               QStringLiteral("Return")});
    QVERIFY(waitUntilGone(*radio));
    QVERIFY(waitForSetting(GlobalSection, QStringLiteral("Radio Modele"), QStringLiteral("1")));

    QVERIFY(choose(Mnu_Confirmer_Non));
    QVERIFY(waitForSetting(StationSection, QStringLiteral("Confirmer chaque QSO"),
                           QStringLiteral("Non")));

    // Opened without an address, the spots window waits for one in its field.
    QVERIFY(choose(Mnu_Spots_Cluster));
    enter(m_cluster->address());
    QVERIFY(waitForSetting(GlobalSection, QStringLiteral("Cluster Telnet"), m_cluster->address()));
}

// With the radio, the cluster and no question, a double click on a spot and Ctrl+Enter
// log the site: callsign and reference from the spot, band and mode from the spot and
// the radio tuned to it, the reports that go with the mode, the name from the site list.
void DesktopTest::atTheRadio_spottedSiteLoggedWithADoubleClickAndOneKey()
{
    std::optional<QPoint> spot;
    QVERIFY(waited(test::pollUntil(
                       [&] {
                           spot = test::findPaintedRow(m_x->grab(m_main.id), AwardSpot);
                           return spot.has_value();
                       },
                       WaitMs),
                   QStringLiteral("the award spot to be listed")));
    QCOMPARE(m_cluster->logins, QList<QByteArray>{"F4ABC/P"});
    shot(QStringLiteral("spot-listed"));

    const QDateTime typedFrom = QDateTime::currentDateTimeUtc();
    m_x->click(m_main.id, *spot, 2);
    m_x->keys({QStringLiteral("ctrl+Return")});
    checkRealTimeContact({.callsign = "ON4ABC",
                          .reference = "ONFF-0123",
                          .mode = "CW",
                          .band = "14 Mhz",
                          .rstReceived = "599",
                          .rstSent = "599",
                          .siteName = "FORET DE SOIGNES"},
                         typedFrom);
    if (QTest::currentTestFailed())
        return;
    shot(QStringLiteral("spot-logged-radio-tuned"));
    QCOMPARE(setting(StationSection, QStringLiteral("Mode Utilise")), QStringLiteral("1"));
    QCOMPARE(setting(StationSection, QStringLiteral("bande Utilisee")), QStringLiteral("4"));

    // With the spots window open below, the log keeps a dozen rows at least, and the
    // contact just logged, the newest, is selected in view.
    std::optional<test::SelectedRow> selected;
    QVERIFY(waited(test::pollUntil(
                       [&] {
                           selected =
                               test::SelectedRow::find(m_x->grab(m_main.id), Highlight, Base);
                           return selected && selected->index() == m_log.size() - 1;
                       },
                       WaitMs),
                   QStringLiteral("the newest contact to be selected in view")));
    QVERIFY2(selected->rowsShown() >= 12, qPrintable(QString::number(selected->rowsShown())));
}

// A site the log does not hold, spotted while the program runs, raises one desktop
// notification, though spotted twice, and shows its mark in the spots window; a click on the
// notification takes the spot into the entry, and one key logs it.
void DesktopTest::atTheRadio_newSiteSpottedRaisesOneAlert_whoseClickTakesIt()
{
    const QString reference = QStringLiteral("GFF-0042");
    const auto alerts = [&] {
        QList<test::FakeNotifications::Shown> about;
        for (const auto& shown : m_notifications->shown()) {
            if (shown.summary.contains(reference))
                about << shown;
        }
        return about;
    };
    QCOMPARE(alerts().size(), 0);
    m_cluster->send("DX de DL1AA:     14030.0  G4ZZZ        GFF-0042 CW                     "
                    "1240Z\r\n");
    QVERIFY(waited(test::pollUntil([&] { return alerts().size() == 1; }, WaitMs),
                   QStringLiteral("the notification of the new site")));
    m_cluster->send("DX de ON4XX:     14030.5  G4ZZZ        GFF-0042 cw up                  "
                    "1241Z\r\n");
    std::optional<QPoint> mark;
    QVERIFY(waited(test::pollUntil(
                       [&] {
                           mark = findPaintedCell(m_x->grab(m_main.id), NewSiteMark);
                           return mark.has_value();
                       },
                       WaitMs),
                   QStringLiteral("the mark of the new site")));
    shot(QStringLiteral("new-site-spotted-and-told"));
    // The second spot has had the time to come in; it told nothing more.
    QTest::qWait(1000);
    const auto told = alerts();
    QCOMPARE(told.size(), 1);
    const QString summary = m_language == QStringLiteral("Anglais") ? QStringLiteral("New site: ")
                            : m_language == QStringLiteral("Italien")
                                ? QStringLiteral("Nuovo sito: ")
                                : QStringLiteral("Nouveau site : ");
    QCOMPARE(told[0].summary, summary + reference);
    QVERIFY2(told[0].body.startsWith(QStringLiteral("G4ZZZ ")), qPrintable(told[0].body));
    QVERIFY(told[0].actions.contains(QStringLiteral("default")));

    const QDateTime typedFrom = QDateTime::currentDateTimeUtc();
    m_notifications->click(told[0].id);
    QVERIFY(waited(
        test::pollUntil([&] { return m_x->activeWindow() && m_x->activeWindow()->id == m_main.id; },
                        WaitMs),
        QStringLiteral("the main window to take the keys")));
    QTest::qWait(500);
    m_x->keys({QStringLiteral("ctrl+Return")});
    checkRealTimeContact({.callsign = "G4ZZZ",
                          .reference = "GFF-0042",
                          .mode = "CW",
                          .band = "14 Mhz",
                          .rstReceived = "599",
                          .rstSent = "599"},
                         typedFrom);
    if (QTest::currentTestFailed())
        return;
    shot(QStringLiteral("new-site-taken-from-its-notification"));
}

// The upload of one site since a date: the selection typed into its window, the file
// written in the program folder with one standard record for each contact selected.
void DesktopTest::standardAdif_uploadOfOneSiteFromTheFileMenu()
{
    QVERIFY(choose(Mnu_Export_ADIF_Standard));
    const auto selection = waitForOtherWindow();
    QVERIFY(waited(selection.has_value(), QStringLiteral("the upload selection window")));
    m_x->type(QStringLiteral("01/01/20"));
    m_x->keys({QStringLiteral("Tab")});
    m_x->type(QStringLiteral("fff-0025"));
    shot(QStringLiteral("standard-adif-selection"));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(acknowledgeMessage(QStringLiteral("standard-adif-written")));

    const QStringList written =
        QDir(programFolder()).entryList({StationCallsign + QStringLiteral("_ZUZ_ADIF3_*.adi")});
    QCOMPARE(written.size(), 1);
    QFile file(programFolder() + u'/' + written.constFirst());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray adif = file.readAll();
    QVERIFY(adif.contains("<ADIF_VER:5>3.1.4"));
    const QList<QByteArray> records = adif.mid(adif.indexOf("<EOH>")).split('\n').mid(1);
    QList<QByteArray> selected;
    for (const QByteArray& line : m_log) {
        if (line.mid(ReferenceColumn, 8) == "FFF-0025" && line.mid(DateColumn + 6, 2) >= "20")
            selected << line;
    }
    QCOMPARE(records.size(), selected.size() + 1); // and the empty text after the last
    for (qsizetype i = 0; i < selected.size(); ++i) {
        const QByteArray call = selected[i].left(12).trimmed();
        const QByteArray date = "20" + selected[i].mid(DateColumn + 6, 2) +
                                selected[i].mid(DateColumn + 3, 2) + selected[i].mid(DateColumn, 2);
        for (const QByteArray& field :
             {"<CALL:" + QByteArray::number(call.size()) + '>' + call, "<QSO_DATE:8>" + date,
              QByteArray("<SIG:3>ZUZ <SIG_INFO:8>FFF-0025"),
              QByteArray("<STATION_CALLSIGN:7>F4ABC/P <EOR>")})
            QVERIFY2(records[i].contains(field), records[i].constData());
    }
}

void DesktopTest::charts_openFromTheAwardMenu()
{
    QVERIFY(choose(Mnu_Graphiques));
    const auto charts = waitForOtherWindow();
    QVERIFY(waited(charts.has_value(), QStringLiteral("the charts window")));
    shot(QStringLiteral("charts-prefixes"));
    for (const char* tab : {"months", "bands", "modes"}) {
        m_x->keys({QStringLiteral("ctrl+Tab")});
        shot(QStringLiteral("charts-") + QLatin1String(tab));
    }
    m_x->keys({QStringLiteral("alt+F4")});
    QVERIFY(waitUntilGone(*charts));
}

// The contacted sites and the charts stay open beside the spots while a contact is saved
// in the entry, then while another program adds one to the log: chosen again, each window
// comes forward showing the new site.
void DesktopTest::openWindows_followTheLogWhoeverWritesIt()
{
    m_cluster->send("DX de ON4XX:     14030.0  DL1ABC       DLFF-0001 CW                    "
                    "1300Z\r\n");
    QVERIFY(waited(
        test::pollUntil(
            [&] { return findPaintedCell(m_x->grab(m_main.id), NewSiteMark).has_value(); }, WaitMs),
        QStringLiteral("the spot of DLFF-0001 to be listed as a new site")));
    QVERIFY(choose(Mnu_Site_Contacte));
    const auto sites = waitForOtherWindow();
    QVERIFY(waited(sites.has_value(), QStringLiteral("the contacted sites")));
    QVERIFY(m_x->activate(m_main.id) && waitForMainWindow());
    QVERIFY(choose(Mnu_Graphiques));
    const auto charts = waitForOtherWindow();
    QVERIFY(waited(charts.has_value(), QStringLiteral("the charts window")));
    QVERIFY(bringForward(Mnu_Site_Contacte, *sites));
    const QImage sitesBefore = m_x->grab(sites->id);
    QVERIFY(bringForward(Mnu_Graphiques, *charts));
    const QImage chartsBefore = m_x->grab(charts->id);
    shot(QStringLiteral("windows-open-before-the-contact"));

    QVERIFY(m_x->activate(m_main.id) && waitForMainWindow());
    const QDateTime typedFrom = QDateTime::currentDateTimeUtc();
    enter(QStringLiteral("dl1abc"));
    enter(QStringLiteral("dlff"));
    enter(QStringLiteral("0001"));
    m_x->keys({QStringLiteral("ctrl+Return")});
    checkRealTimeContact({.callsign = "DL1ABC",
                          .reference = "DLFF-0001",
                          .mode = "CW",
                          .band = "14 Mhz",
                          .rstReceived = "599",
                          .rstSent = "599",
                          .siteName = "WATTENMEER"},
                         typedFrom);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(
        waited(test::pollUntil(
                   [&] { return !findPaintedCell(m_x->grab(m_main.id), NewSiteMark).has_value(); },
                   WaitMs),
               QStringLiteral("the spot of DLFF-0001 to lose its new-site mark")));
    shot(QStringLiteral("contact-saved-spot-in-log"));
    QVERIFY(bringForward(Mnu_Site_Contacte, *sites));
    const QImage sitesAfterSave = m_x->grab(sites->id);
    QVERIFY2(sitesAfterSave != sitesBefore, "the contacted sites did not follow the save");
    shot(QStringLiteral("contacted-sites-after-the-save"));
    QVERIFY(bringForward(Mnu_Graphiques, *charts));
    const QImage chartsAfterSave = m_x->grab(charts->id);
    QVERIFY2(chartsAfterSave != chartsBefore, "the charts did not follow the save");
    shot(QStringLiteral("charts-after-the-save"));

    // Another program adds a contact with a site of another prefix, missing from the list.
    QFile adif(m_home.filePath(QStringLiteral("one.adi")));
    QVERIFY(adif.open(QIODevice::WriteOnly));
    adif.write("<EOH>\n<CALL:6>HA1ABC <QSO_DATE:8>20240301 <TIME_ON:4>0930 <BAND:3>20M "
               "<MODE:3>SSB <SIG:3>ZUZ <SIG_INFO:9>HAFF-0001 <EOR>\n");
    adif.close();
    QProcess cli;
    cli.start(QStringLiteral(ZUZ_CLI),
              {QStringLiteral("--dir"), programFolder(), QStringLiteral("--station"),
               StationCallsign, QStringLiteral("import-adif"), adif.fileName()});
    QVERIFY(cli.waitForFinished(WaitMs));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    QVERIFY(waitForLogSize(m_log.size() + 1));
    m_log = logLines();
    QVERIFY(bringForward(Mnu_Site_Contacte, *sites));
    QVERIFY2(m_x->grab(sites->id) != sitesAfterSave,
             "the contacted sites did not follow the other program");
    shot(QStringLiteral("contacted-sites-after-the-other-program"));
    QVERIFY(bringForward(Mnu_Graphiques, *charts));
    QVERIFY2(m_x->grab(charts->id) != chartsAfterSave,
             "the charts did not follow the other program");
    shot(QStringLiteral("charts-after-the-other-program"));

    for (const XWindow& window : {*charts, *sites}) {
        QVERIFY(m_x->activate(window.id));
        m_x->keys({QStringLiteral("alt+F4")});
        QVERIFY(waitUntilGone(window));
    }
}

void DesktopTest::quit_endsWithStatusZero()
{
    QVERIFY(quitProgram());
}

// ---- The program ----

bool DesktopTest::startProgram()
{
    QProcessEnvironment environment = m_x->environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_STYLE_OVERRIDE"), QStringLiteral("fusion"));
    environment.insert(QStringLiteral("QOR_ZUZ_HOME"), programFolder());
    // Until the steps at the radio, the program runs without a session bus, as on a bare
    // window manager: that must fail nothing.
    if (m_notifications)
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_notifications->address());
    m_program.setProcessEnvironment(environment);
    // Its messages (and a sanitizer's report) go with the test's own.
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QStringLiteral(ZUZ_PROGRAM), {});
    m_main = {};
    return waited(m_program.waitForStarted(WaitMs), QStringLiteral("the program to start"));
}

bool DesktopTest::quitProgram()
{
    if (!choose(Mnu_Quitter) ||
        !waited(m_program.waitForFinished(WaitMs), QStringLiteral("the program to end")))
        return false;
    if (m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0) {
        qWarning().noquote() << "The program ended badly:" << programState();
        return false;
    }
    return true;
}

QString DesktopTest::programState() const
{
    if (m_program.state() != QProcess::NotRunning)
        return QStringLiteral("running");
    return m_program.exitStatus() == QProcess::CrashExit
               ? QStringLiteral("crashed")
               : QStringLiteral("ended with status %1").arg(m_program.exitCode());
}

bool DesktopTest::waited(bool done, const QString& what) const
{
    if (!done)
        qWarning().noquote() << "Waited in vain for" << what << "- the program is"
                             << programState();
    return done;
}

// ---- Windows ----

bool DesktopTest::waitForMainWindow()
{
    const auto main = m_x->waitForActiveWindow(
        [](const XWindow& window) { return window.name.startsWith(MainTitle); }, WaitMs);
    if (main)
        m_main = *main;
    return waited(main.has_value(), QStringLiteral("the main window to have the focus"));
}

// A window of the program's that is neither the main window nor a message.
std::optional<XWindow> DesktopTest::waitForOtherWindow()
{
    return m_x->waitForActiveWindow(
        [this](const XWindow& window) {
            return window.id != m_main.id && window.name != MessageTitle &&
                   !window.name.startsWith(MainTitle);
        },
        WaitMs);
}

// Presses the key that opens a menu, and waits until the menu shows.
bool DesktopTest::openMenuWith(const QString& key)
{
    const qint64 pid = m_program.processId();
    const QStringList before = m_x->visibleWindows(pid);
    m_x->keys({key});
    return waited(test::pollUntil([&] { return m_x->visibleWindows(pid) != before; }, WaitMs),
                  QStringLiteral("a menu to open with %1").arg(key));
}

bool DesktopTest::waitUntilGone(const XWindow& window)
{
    const bool gone =
        waited(m_x->waitForActiveWindow([&](const XWindow& w) { return w.id != window.id; }, WaitMs)
                   .has_value(),
               QStringLiteral("the window \"%1\" to go").arg(window.name));
    return gone && (m_main.id.isEmpty() || waitForMainWindow());
}

bool DesktopTest::acknowledgeMessage(const QString& shotName)
{
    const auto message = m_x->waitForActiveWindow(
        [](const XWindow& window) { return window.name == MessageTitle; }, WaitMs);
    if (!waited(message.has_value(), QStringLiteral("a message")))
        return false;
    shot(shotName);
    m_x->keys({QStringLiteral("Return")});
    return waitUntilGone(*message);
}

// Presses the button meant, whichever is the default: a message box takes the letter its
// caption marks without Alt.
bool DesktopTest::answerQuestion(bool yes, const QString& shotName)
{
    const auto question = m_x->waitForActiveWindow(
        [](const XWindow& window) { return window.name == MessageTitle; }, WaitMs);
    if (!waited(question.has_value(), QStringLiteral("a question")))
        return false;
    shot(shotName);
    m_x->keys({buttonKey(yes ? "&Yes" : "&No")});
    return waitUntilGone(*question);
}

// The letter marked in a standard button's caption, in the program's language: Qt's own
// translation, which the program loads for French and Italian.
QString DesktopTest::buttonKey(const char* caption) const
{
    QString text = QString::fromLatin1(caption);
    const char* code = m_language == QStringLiteral("Francais")  ? "fr"
                       : m_language == QStringLiteral("Italien") ? "it"
                                                                 : nullptr;
    QTranslator qtTexts;
    if (code && qtTexts.load(QStringLiteral("qtbase_") + QLatin1String(code),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        const QString translated = qtTexts.translate("QPlatformTheme", caption);
        if (!translated.isEmpty())
            text = translated;
    }
    return text.mid(text.indexOf(u'&') + 1, 1).toLower();
}

// ---- Keyboard and mouse ----

// Types into the focused field key by key, then presses Enter.
void DesktopTest::enter(const QString& text)
{
    m_x->type(text);
    m_x->keys({QStringLiteral("Return")});
}

void DesktopTest::pressEnter(int times)
{
    m_x->keys(QStringList(times, QStringLiteral("Return")));
}

// Opens the menu bar with Alt and walks it with the arrow keys, so that neither the
// captions nor their mnemonics matter; waits until the menus are closed again.
bool DesktopTest::choose(const MenuEntry& entry)
{
    const qint64 pid = m_program.processId();
    const QStringList before = m_x->visibleWindows(pid);
    m_x->keys(QStringList{QStringLiteral("alt")} +
              QStringList(entry.menu, QStringLiteral("Right")) +
              QStringList{QStringLiteral("Down")});
    QStringList menus;
    const bool opened = test::pollUntil(
        [&] {
            menus = m_x->visibleWindows(pid);
            for (const QString& id : before)
                menus.removeAll(id);
            return !menus.isEmpty();
        },
        WaitMs);
    if (!waited(opened, QStringLiteral("the menu to open")))
        return false;

    // Down opened the menu on its first entry, and Right opens a submenu on its first.
    QStringList keys;
    for (int level = 0; level < entry.path.size(); ++level) {
        if (level > 0)
            keys << QStringLiteral("Right");
        keys += QStringList(entry.path[level], QStringLiteral("Down"));
    }
    m_x->keys(keys << QStringLiteral("Return"));
    return waited(test::pollUntil(
                      [&] {
                          const QStringList shown = m_x->visibleWindows(pid);
                          return std::none_of(menus.begin(), menus.end(), [&](const QString& id) {
                              return shown.contains(id);
                          });
                      },
                      WaitMs),
                  QStringLiteral("the menu to close"));
}

// Chooses, in the main window, the menu entry of a window already open, which brings that
// window forward.
bool DesktopTest::bringForward(const MenuEntry& entry, const XWindow& window)
{
    return m_x->activate(m_main.id) && waitForMainWindow() && choose(entry) &&
           waited(
               m_x->waitForActiveWindow([&](const XWindow& w) { return w.id == window.id; }, WaitMs)
                   .has_value(),
               QStringLiteral("the window \"%1\" to come forward").arg(window.name));
}

// Clicks a row of the main list, found from the selected one, once it is `selectedRow`.
bool DesktopTest::clickRow(int row, int clicks, int selectedRow)
{
    std::optional<test::SelectedRow> selected;
    const bool found = test::pollUntil(
        [&] {
            selected = test::SelectedRow::find(m_x->grab(m_main.id), Highlight, Base);
            return selected && selected->index() == selectedRow;
        },
        WaitMs);
    if (!waited(found, QStringLiteral("row %1 of the list to be selected").arg(selectedRow)))
        return false;
    m_x->click(m_main.id, selected->pointIn(row), clicks);
    return true;
}

// Enter on the save button, and Yes to its question.
bool DesktopTest::save(const QString& shotName)
{
    m_x->keys({QStringLiteral("Return")});
    return answerQuestion(true, shotName);
}

// The contact is appended with the clock's date and time.
void DesktopTest::checkRealTimeContact(Contact contact, const QDateTime& typedFrom)
{
    QVERIFY(waitForLogSize(m_log.size() + 1));
    const QByteArray added = logLines().constLast();
    const QStringList stamps = clockStamps(typedFrom);
    QVERIFY2(stamps.contains(stampOf(added)),
             qPrintable(stampOf(added) + QStringLiteral(" not in ") + stamps.join(u',')));
    contact.date = added.mid(DateColumn, 8);
    contact.time = added.mid(TimeColumn, 5);
    m_log.append(contact.line());
    QCOMPARE(logLines(), m_log);
}

// ---- Files ----

QString DesktopTest::logPath() const
{
    return programFolder() + u'/' + StationCallsign + QStringLiteral("_ZUZ.log");
}

// The log's lines without their CR LF; a line without CR keeps what it has.
QList<QByteArray> DesktopTest::logLines() const
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.constLast().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

bool DesktopTest::waitForLog(const QList<QByteArray>& expected)
{
    const bool written = test::pollUntil([&] { return logLines() == expected; }, WaitMs);
    if (!written) {
        qWarning() << "The log holds:";
        for (const QByteArray& line : logLines())
            qWarning() << line;
    }
    return waited(written, QStringLiteral("the log to hold the lines expected"));
}

bool DesktopTest::waitForLogSize(qsizetype size)
{
    return waited(test::pollUntil([&] { return logLines().size() == size; }, WaitMs),
                  QStringLiteral("the log to hold %1 lines").arg(size));
}

QString DesktopTest::settingsFile() const
{
    return m_x->environment().value(QStringLiteral("XDG_CONFIG_HOME")) +
           QStringLiteral("/ZUZ/ZUZ.ini");
}

QString DesktopTest::setting(const QString& section, const QString& key) const
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(section + u'/' + key).toString();
}

bool DesktopTest::waitForSetting(const QString& section, const QString& key, const QString& value)
{
    return waited(test::pollUntil([&] { return setting(section, key) == value; }, WaitMs),
                  QStringLiteral("the setting \"%1\" to be %2").arg(key, value));
}

// The whole screen, numbered in the order of the steps.
void DesktopTest::shot(const QString& name)
{
    test::numberedScreenshot(*m_x, QStringLiteral(ZUZ_SCREENSHOTS_DIR), m_shots, name);
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "tst_desktop.moc"
