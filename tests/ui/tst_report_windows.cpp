// The contacted-sites, score and prefixes windows on real widgets: what they show in
// each language, and the save and print of the contacted-sites list.

#include "core/reports/AwardScore.h"
#include "support/FileFaults.h"
#include "support/ListHeaderCheck.h"
#include "support/LogLineBuilder.h"
#include "support/RecordingPrinter.h"
#include "support/UserInput.h"
#include "support/WindowFixture.h"
#include "ui/reports/Aff_Contacte.h"
#include "ui/reports/Liste_Prefixes.h"
#include "ui/reports/ProgressCharts.h"
#include "ui/reports/Score_ZUZ.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

#include <cmath>

using namespace zuz;
using test::child;
namespace keyboard = test::keyboard;

// Lets the data-driven tests store Language values in QTest columns and read them back with
// QFETCH.
Q_DECLARE_METATYPE(zuz::Language)

namespace {

// Every contact in these tests starts from this one date, time, mode, band and site name. Contact
// is const, so each chained call below starts afresh from those fields and adds its own callsign
// and reference.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .date("12/03/16")
                                         .time("18:34")
                                         .mode("SSB")
                                         .band("14 Mhz")
                                         .siteName("MARAIS");

// Six contacts across four references: FFF-0025 three times (only the first KB line has a QSL
// received), FFF-0003, ONFF-0123 (QSL received) and DLFF-0004. The expected numbers below follow
// from this: 4 sites in all, and FFF scoring 2 contacted and 1 confirmed.
const std::vector<std::string> Log = {
    Contact.callsign("KB").reference("FFF-0025").qslReceived(),
    Contact.callsign("KA").reference("FFF-0025"),
    Contact.callsign("KB").reference("FFF-0025"),
    Contact.callsign("KC").reference("FFF-0003"),
    Contact.callsign("KD").reference("ONFF-0123").qslReceived(),
    Contact.callsign("KE").reference("DLFF-0004"),
};

// A site list with a revision line and a column-header line before the semicolon-separated rows.
// It holds DLFF-0001, while Log contacts DLFF-0004, so the expected DLFF prefix line carries no
// name.
const std::vector<std::string> Sites = {
    "Rev 003 01/02/16;;;;;;;",
    "reference;status;name;program;dxcc;state;county;continent",
    "DLFF-0001;active;Nationalpark Harz;DLFF;DL;-;-;EU",
    "FFF-0025;active;Marais de la Vilaine;FFF;F;-;-;EU",
    "ONFF-0123;active;Hautes Fagnes;ONFF;ON;-;-;EU",
};

// Reads the display text of column 0 of each model row, in row order. An empty model gives an
// empty list.
QStringList shownLines(const QListView* list)
{
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        lines << list->model()->index(row, 0).data().toString();
    return lines;
}

// Returns the text of the first child with that object name, trying QLabel, then QLineEdit, then
// QPushButton; child<> handles the case where none exists.
QString textOf(const QWidget* window, const char* name)
{
    if (auto* label = window->findChild<QLabel*>(QString::fromUtf8(name)))
        return label->text();
    if (auto* box = window->findChild<QLineEdit*>(QString::fromUtf8(name)))
        return box->text();
    return child<QPushButton>(window, name)->text();
}

// Clicks the charts' save button where a person would.
void clickSave(QWidget* window)
{
    // Clicks with mouse events at the button's centre rather than calling click(), so the press
    // goes through event delivery as a real one would.
    auto* save = child<QPushButton>(window, "Enregistrer_Image");
    test::mouse::click(save, save->rect().center());
}

// The highest value any series of the chart shows.
double highestValue(const QChart* chart)
{
    // Starts at zero, so a chart with no series, or only series of other kinds, gives 0.
    double highest = 0;
    // Only bar series and line series are read; every bar of every set counts, and for lines only
    // the y values count.
    for (QAbstractSeries* series : chart->series()) {
        if (const auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (const QBarSet* set : bars->barSets()) {
                for (int i = 0; i < set->count(); ++i)
                    highest = std::max(highest, set->at(i));
            }
        } else if (const auto* line = qobject_cast<QLineSeries*>(series)) {
            for (const QPointF& point : line->points())
                highest = std::max(highest, point.y());
        }
    }
    return highest;
}

// A window made as the main window makes it: on the heap, deleted when closed.
template <typename Window, typename... Args> QPointer<Window> open(Args&&... args)
{
    // The QPointer turns null once the window is destroyed; the quit test relies on this to see
    // that the window deleted itself.
    QPointer<Window> window = new Window(std::forward<Args>(args)...);
    // A window that fails to become active only logs a warning; the test goes on and fails later,
    // at a check that needs keyboard focus.
    if (!keyboard::showActive(window))
        qWarning("the window did not become active");
    return window;
}

} // namespace

// Each test builds its own WindowFixture and opens a fresh window. Most delete the window before
// returning, while the printer and fixture it was given still exist.
class ReportWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Sets a French default locale for every test in this case, whatever language a window is
    // given.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // One row per language: the title, the save button's text, and the letters over the two QSL
    // flag columns that the window shows in that language.
    void contactedSites_showOneLinePerSiteAndTheCount_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("qslColumns");
        QTest::newRow("French") << Language::Francais
                                << "Liste alphanumerique des sites ZUZ contactés"
                                << "Enregistrer"
                                << "R  E";
        QTest::newRow("Italian") << Language::Italien << "Siti collegati in ordine alfanumerico"
                                 << "Registra"
                                 << "R  T";
        QTest::newRow("English") << Language::Anglais << "Alphanumeric list of sites ZUZ contacted"
                                 << "Save"
                                 << "R  S";
    }

    void contactedSites_showOneLinePerSiteAndTheCount()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, save);
        QFETCH(QString, qslColumns);
        test::WindowFixture f;
        f.writeLog(Log);
        test::RecordingPrinter printer;
        // The window keeps a reference to printer; it is deleted at the end, before printer goes
        // out of scope.
        auto window = open<Aff_Contacte>(f.context, printer, language, f.log());
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(textOf(window, "Enregistrer"), save);
        QCOMPARE(textOf(window, "Label1"), qslColumns);
        QCOMPARE(textOf(window, "Label4"), QStringLiteral("QSL"));
        // The frame title counts distinct references (four among the six lines). The expected text
        // is French in every language row.
        QCOMPARE(child<QGroupBox>(window, "Frame2")->title(), QStringLiteral(" 4 sites contactés"));
        const QStringList lines = shownLines(child<QListView>(window, "Liste_ZUZ_Contacte"));
        QCOMPARE(lines.size(), 4);
        // The lines are sorted, so DLFF-0004 comes first; the reference field starts at offset 11
        // and is padded to 10 characters.
        QCOMPARE(lines.at(0).mid(11, 10), QStringLiteral("DLFF-0004 "));
        // Row 2 is FFF-0025, after DLFF-0004 and FFF-0003. These 23 characters cover the padded
        // reference and the padded callsign, and the callsign expected is KA.
        QCOMPARE(lines.at(2).mid(11, 23), QStringLiteral("FFF-0025   KA          "));
        QVERIFY(f.prompt.shown.isEmpty());
        delete window;
    }

    void contactedSites_headerTitlesStandOverTheirColumns()
    {
        // Reports and both QSL flags are filled so that each column has text to stand under a
        // title, and the line holds two '*' marks.
        const std::string logLine = Contact.callsign("F1AAA")
                                        .reference("FFF-0025")
                                        .reports("599", "579")
                                        .qslReceived()
                                        .qslSent();
        test::WindowFixture f;
        f.writeLog({logLine});
        test::RecordingPrinter printer;
        auto window = open<Aff_Contacte>(f.context, printer, Language::Francais, f.log());
        auto* list = child<QListView>(window, "Liste_ZUZ_Contacte");
        // Each title over its field's text as the line shows it.
        const QString line = shownLines(list).at(0);
        // Positions are passed one-based; a field missing from the line would give 0 (indexOf's -1
        // plus one).
        QList<int> fields;
        for (const char* field :
             {"FFF-0025", "F1AAA", "12/03/16", "18:34", "SSB", "14 Mhz", "599", "579", "MARAIS"})
            fields << line.indexOf(QLatin1String(field)) + 1;
        // The first and last '*' on the line are the two flag columns. Label4 is checked against
        // the first one only.
        const QList<int> flags{int(line.indexOf(u'*')) + 1, int(line.lastIndexOf(u'*')) + 1};
        // Re-reads the geometry each time it is called, so it can be retried after each resize and
        // after scrolling.
        const auto standOver = [&] {
            return test::titlesStandOver(child<ListHeaderLabel>(window, "Label2"), list, 0,
                                         fields) &&
                   test::titlesStandOver(child<ListHeaderLabel>(window, "Label1"), list, 0,
                                         flags) &&
                   test::titlesStandOver(child<ListHeaderLabel>(window, "Label4"), list, 0,
                                         {flags.first()});
        };

        // Tries a large window and a 1x1 window. QTRY waits for the layout to settle after resize,
        // which does not happen at once.
        for (const QSize size : {QSize(1400, 700), QSize(1, 1)}) {
            window->resize(size);
            QTRY_VERIFY(standOver());
        }
        // The smallest window shows part of the line; the titles scroll with it.
        QScrollBar* sideways = list->horizontalScrollBar();
        // At the smallest size the line no longer fits, so a horizontal scroll range must appear
        // before scrolling can be tested.
        QTRY_VERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum());
        // Checked once with no retry: the titles must follow the scroll right away.
        QVERIFY(standOver());
        delete window;
    }

    // No log is written. The list is empty, the count is 0, and no message is raised for a missing
    // log.
    void contactedSites_withoutLog_areEmpty()
    {
        test::WindowFixture f;
        test::RecordingPrinter printer;
        auto window = open<Aff_Contacte>(f.context, printer, Language::Anglais, f.log());
        QCOMPARE(child<QGroupBox>(window, "Frame2")->title(), QStringLiteral(" 0 sites contactés"));
        QCOMPARE(child<QListView>(window, "Liste_ZUZ_Contacte")->model()->rowCount(), 0);
        QVERIFY(f.prompt.shown.isEmpty());
        delete window;
    }

    void contactedSites_unreadableLog_isSaid()
    {
        test::WindowFixture f;
        f.language = Language::Anglais;
        // A directory at the log path makes the read fail with "Is a directory". The fixture's
        // language is English, so the message is expected in English.
        std::filesystem::create_directory(f.logPath());
        test::RecordingPrinter printer;
        auto window = open<Aff_Contacte>(f.context, printer, Language::Anglais, f.log());
        QCOMPARE(f.prompt.shown, QStringList{"The log cannot be read: " +
                                             QString::fromStdString(f.logPath().string()) +
                                             "\nCause: cannot be read (Is a directory)"});
        QCOMPARE(child<QGroupBox>(window, "Frame2")->title(), QStringLiteral(" 0 sites contactés"));
        delete window;
    }

    void contactedSites_saveOnEnter_writesTheReportAndSaysItsName()
    {
        test::WindowFixture f;
        f.writeLog(Log);
        test::RecordingPrinter printer;
        auto window = open<Aff_Contacte>(f.context, printer, Language::Francais, f.log());
        // Reaches the button with Tab and presses it from the keyboard, as an operator without a
        // mouse would.
        QVERIFY(keyboard::tabTo(child(window, "Enregistrer")));
        QVERIFY(keyboard::press(child(window, "Enregistrer")));
        // The file name is made of the fixture's callsign F4ABC, the French name part "Contactes",
        // and the fixture's date with underscores.
        const auto path = f.context.programDirectory / "F4ABC_Sites_ZUZ_Contactes_03_04_2016.txt";
        QCOMPARE(f.prompt.shown,
                 QStringList{QStringLiteral("Le fichier a été enregistré sous le nom : ") +
                             QString::fromStdString(path.string())});
        const QByteArray report = test::readBytes(path);
        // The report has CRLF line ends. The é is a single byte (0xE9), not UTF-8. The title is
        // indented by 21 spaces: the 20 here plus one at the start of the literal.
        QVERIFY(report.startsWith(QByteArray(20, ' ') +
                                  " Sites ZUZ contact\xE9s par F4ABC au 03/04/2016 par ordre "
                                  "alphanumerique\r\n\r\n"));
        // Nine line ends in all for Log's four sites.
        QCOMPARE(report.count("\r\n"), 4 + 4 + 1);
        delete window;
    }

    void contactedSites_saveThatCannotBeWritten_leavesNoFile()
    {
        test::WindowFixture f;
        // The English name part is "Contacted". A non-empty directory at exactly the target name
        // makes the write fail.
        const auto target = f.context.programDirectory / "F4ABC_Sites_ZUZ_Contacted_03_04_2016.txt";
        std::filesystem::create_directories(target / "in the way");
        test::RecordingPrinter printer;
        auto window = open<Aff_Contacte>(f.context, printer, Language::Anglais, f.log());
        // Clicked with click() directly, not through the keyboard.
        child<QPushButton>(window, "Enregistrer")->click();
        QCOMPARE(f.prompt.shown, QStringList{"The list could not be saved; no file was written: " +
                                             QString::fromStdString(target.string()) +
                                             "\nCause: cannot be written (Is a directory)"});
        // The directory in the way is left as it was, and no .tmp entry remains in the program
        // directory.
        QVERIFY(std::filesystem::is_directory(target));
        QCOMPARE(test::entriesOf(f.context.programDirectory).filter(".tmp"), QStringList{});
        delete window;
    }

    // One row per answer the recording printer gives. Only NoPrinter raises a message; a cancelled
    // print is silent.
    void contactedSites_print_data()
    {
        QTest::addColumn<ReportPrinter::Outcome>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("printed") << ReportPrinter::Outcome::Printed << QStringList{};
        QTest::newRow("cancelled") << ReportPrinter::Outcome::Cancelled << QStringList{};
        QTest::newRow("no printer") << ReportPrinter::Outcome::NoPrinter
                                    << QStringList{"No printer is available; nothing was printed"};
    }

    void contactedSites_print()
    {
        QFETCH(ReportPrinter::Outcome, answer);
        QFETCH(QStringList, messages);
        test::WindowFixture f;
        f.writeLog(Log);
        test::RecordingPrinter printer;
        // The answer is set before the window opens, so the one print request gets it.
        printer.answer = answer;
        auto window = open<Aff_Contacte>(f.context, printer, Language::Anglais, f.log());
        QVERIFY(keyboard::tabTo(child(window, "Imprimer")));
        // Presses with Qt::Key_Enter (the keypad key), not with the default key used in the other
        // keyboard tests.
        QVERIFY(keyboard::press(child(window, "Imprimer"), Qt::Key_Enter));
        // Exactly one request is made, whatever the answer.
        QCOMPARE(printer.requests, 1);
        QCOMPARE(f.prompt.shown, messages);
        if (answer == ReportPrinter::Outcome::Printed) {
            // For Log, the printed lines number ten: one more than the nine line ends of the saved
            // file. The first line is the English title with the same indent.
            QCOMPARE(printer.printed.size(), std::size_t(4 + 4 + 2));
            QCOMPARE(QString::fromStdString(printer.printed.front()),
                     QString(20, ' ') +
                         " Sites ZUZ contacted by F4ABC at 03/04/2016 by alphanumeric order");
        }
        delete window;
    }

    void contactedSites_quit_closesAndUnloads()
    {
        test::WindowFixture f;
        test::RecordingPrinter printer;
        auto window = open<Aff_Contacte>(f.context, printer, Language::Francais, f.log());
        QVERIFY(keyboard::tabTo(child(window, "Quitter")));
        // No delete follows: the window destroys itself on quit. QTRY waits in case that happens
        // only once the event loop runs.
        QVERIFY(keyboard::press(child(window, "Quitter")));
        QTRY_VERIFY(window.isNull());
    }

    // The expected texts of the Afficher button and of the two count labels, each label ending in
    // a space.
    void score_countsTheTypedPrefix_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("afficher");
        QTest::addColumn<QString>("contacted");
        QTest::addColumn<QString>("confirmed");
        QTest::newRow("French") << Language::Francais << "Afficher"
                                << "Site FFF contactés "
                                << "Site FFF confirmés ";
        QTest::newRow("Italian") << Language::Italien << "Mostra"
                                 << "Siti FFF contattati "
                                 << "Siti FFF confermati ";
        QTest::newRow("English") << Language::Anglais << "View"
                                 << "FFF sites contacted "
                                 << "FFF sites confirmed ";
    }

    void score_countsTheTypedPrefix()
    {
        QFETCH(Language, language);
        QFETCH(QString, afficher);
        QFETCH(QString, contacted);
        QFETCH(QString, confirmed);
        test::WindowFixture f;
        f.writeLog(Log);
        auto window = open<Score_ZUZ>(f.context, language, f.log());
        QCOMPARE(window->windowTitle(), QStringLiteral("Scores"));
        QCOMPARE(textOf(window, "Afficher"), afficher);
        // Lower-case typing must show up in upper case in the field.
        QVERIFY(keyboard::type(child(window, "Pref_X"), QStringLiteral("fff")));
        QCOMPARE(textOf(window, "Pref_X"), QStringLiteral("FFF"));
        // Pressing the key in the prefix field counts right away. FFF has FFF-0025 and FFF-0003
        // contacted, and only FFF-0025 confirmed (the first KB line).
        QVERIFY(keyboard::press(child(window, "Pref_X")));
        QCOMPARE(textOf(window, "ZUZ_Cont"), QStringLiteral("2"));
        QCOMPARE(textOf(window, "ZUZ_Conf"), QStringLiteral("1"));
        QCOMPARE(textOf(window, "Label2"), contacted);
        QCOMPARE(textOf(window, "Label3"), confirmed);
        delete window;
    }

    void score_followsTheLog_andClearsZero()
    {
        test::WindowFixture f;
        f.writeLog(Log);
        auto window = open<Score_ZUZ>(f.context, Language::Francais, f.log());
        QVERIFY(keyboard::type(child(window, "Pref_X"), QStringLiteral("ONFF")));
        QVERIFY(keyboard::tabTo(child(window, "Afficher")));
        QVERIFY(keyboard::press(child(window, "Afficher")));
        // ONFF-0123 is the only ONFF site, and its line has a QSL received, so 1 and 1.
        QCOMPARE(textOf(window, "ZUZ_Cont"), QStringLiteral("1"));
        QCOMPARE(textOf(window, "ZUZ_Conf"), QStringLiteral("1"));

        // Another program rewrites the log: the score shown follows it.
        f.writeLog({Contact.callsign("KA").reference("ONFF-0001"),
                    Contact.callsign("KB").reference("ONFF-0002")});
        // QTRY waits for the window to pick up the rewritten log: two ONFF sites, neither
        // confirmed.
        QTRY_COMPARE(textOf(window, "ZUZ_Cont"), QStringLiteral("2"));
        // A zero count shows as empty text, not as "0".
        QCOMPARE(textOf(window, "ZUZ_Conf"), QString());

        child<QLineEdit>(window, "Pref_X")->clear();
        child<QPushButton>(window, "Afficher")->click();
        QCOMPARE(textOf(window, "ZUZ_Cont"), QString());
        // With the prefix cleared, the label keeps the double space where the prefix would go.
        QCOMPARE(textOf(window, "Label2"), QStringLiteral("Site  contactés "));
        QVERIFY(f.prompt.shown.isEmpty());
        delete window;
    }

    // The Italian row expects the French title and differs only in the header line.
    void prefixes_listEachOnceWithTheSiteListText_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("header");
        QTest::newRow("French") << Language::Francais << "Liste des préfixes ZUZ contactés"
                                << "    Préfixes        Pays";
        QTest::newRow("Italian: only the header changes")
            << Language::Italien << "Liste des préfixes ZUZ contactés"
            << "    Prefisso        Pays";
        QTest::newRow("English") << Language::Anglais << "list of prefix ZUZ contacted"
                                 << "    Prefix          Country";
    }

    void prefixes_listEachOnceWithTheSiteListText()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, header);
        test::WindowFixture f;
        f.writeLog(Log);
        f.writeSites(Sites);
        auto window = open<Liste_Prefixes>(f.context, language, f.log());
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(textOf(window, "Label2"), title);
        QCOMPARE(textOf(window, "Label3"), header);
        // Each prefix appears once, right-aligned in six characters, followed by a space and a
        // name. The name comes from the site list only for references contacted in the log:
        // DLFF-0004 has no row, so DLFF's name stays empty.
        QCOMPARE(shownLines(child<QListView>(window, "L_PrefX")),
                 (QStringList{"  DLFF ", "   FFF Marais de la Vilaine", "  ONFF Hautes Fagnes"}));
        delete window;
    }

    void prefixes_withoutLogOrSiteList()
    {
        test::WindowFixture f;
        // With no log and no site list, the list is empty.
        auto window = open<Liste_Prefixes>(f.context, Language::Francais, f.log());
        QCOMPARE(child<QListView>(window, "L_PrefX")->model()->rowCount(), 0);
        delete window;

        f.writeLog(Log);
        window = open<Liste_Prefixes>(f.context, Language::Francais, f.log());
        // With a log but no site list, each prefix still appears once, with no name.
        QCOMPARE(shownLines(child<QListView>(window, "L_PrefX")),
                 (QStringList{"  DLFF ", "   FFF ", "  ONFF "}));
        QVERIFY(f.prompt.shown.isEmpty());
        delete window;
    }

    // The charts show the score's counts of the log, and the chart shown is saved as the
    // picture the operator names.
    // Every prefix of the award on one chart: the 15 most contacted, then the others in one
    // bar, so that each name can be read.
    void charts_prefixesBeyondTheLargestAreSummed()
    {
        // Builds 195 distinct prefixes from p in base 36, padded to three characters with 'A': for
        // example, p=0 gives AA0FF and p=37 gives A11FF. Prefix p gets p % 4 + 1 distinct sites
        // (-0001 to -0004). That makes 48 cycles of 1+2+3+4 plus 1+2+3 = 486 log lines, each a
        // distinct site.
        std::vector<std::string> log;
        for (int p = 0; p < 195; ++p) {
            const std::string prefix =
                QStringLiteral("%1FF").arg(p, 3, 36, QLatin1Char('A')).toUpper().toStdString();
            for (int site = 0; site <= p % 4; ++site)
                log.push_back(
                    Contact.callsign("K1A").reference(prefix + "-000" + std::to_string(site + 1)));
        }
        test::WindowFixture f;
        f.writeLog(log);
        auto window = open<ProgressCharts>(f.context, Language::Francais, f.log());
        const auto* prefixes = child<QChartView>(window, "Graphique_Prefixes")->chart();
        auto* names = qobject_cast<QBarCategoryAxis*>(prefixes->axes(Qt::Horizontal).first());
        // 15 named bars plus one more; the last bar holds the 195 - 15 = 180 remaining prefixes,
        // with the count in its name.
        QCOMPARE(names->count(), 16);
        QCOMPARE(names->at(15), QStringLiteral("Autres (180)"));
        const auto* bars = qobject_cast<QBarSeries*>(prefixes->series().first());
        // Summing the first bar set over all 16 categories must give back the 486 sites, so no
        // site is lost or counted twice by the grouping.
        double sites = 0;
        for (int i = 0; i < names->count(); ++i)
            sites += bars->barSets()[0]->at(i);
        QCOMPARE(sites, double(log.size()));
        delete window;
    }

    void charts_showTheLogsFiguresAndSaveThem()
    {
        test::WindowFixture f;
        f.writeLog(Log);
        auto window = open<ProgressCharts>(f.context, Language::Anglais, f.log());
        QCOMPARE(window->windowTitle(), QStringLiteral("ZUZ progress of F4ABC"));

        const auto* prefixes = child<QChartView>(window, "Graphique_Prefixes")->chart();
        QCOMPARE(prefixes->title(), QStringLiteral("Sites per prefix"));
        const auto* bars = qobject_cast<QBarSeries*>(prefixes->series().first());
        QCOMPARE(bars->barSets()[0]->label(), QStringLiteral("Contacted"));
        auto* names = qobject_cast<QBarCategoryAxis*>(prefixes->axes(Qt::Horizontal).first());
        // FFF, with two sites, comes first; DLFF and ONFF have one each.
        QCOMPARE(names->categories(), (QStringList{"FFF", "DLFF", "ONFF"}));
        for (int i = 0; i < names->count(); ++i) {
            // Each bar must equal the score computed straight from Log for that prefix: set 0
            // holds contacted, set 1 confirmed.
            const auto score = AwardScore::Calculer_Score(Log, names->at(i).toStdString());
            QCOMPARE(bars->barSets()[0]->at(i), double(score.contacted));
            QCOMPARE(bars->barSets()[1]->at(i), double(score.confirmed));
        }
        const auto* months = child<QChartView>(window, "Graphique_Mois")->chart();
        const auto* line = qobject_cast<QLineSeries*>(months->series().first());
        // Every contact is dated 12/03/16, so the month chart has a single point: the four
        // distinct sites of that month.
        QCOMPARE(line->count(), 1);
        QCOMPARE(line->at(0).y(), 4.0);

        const auto png = f.context.programDirectory / "prefixes.png";
        const auto svg = f.context.programDirectory / "modes.svg";
        // Each name queued in prompt.files answers the next file dialog, one per save. The first
        // save comes from the first tab, the second from tab 3. The file types expected differ
        // with the name's extension: PNG bytes for .png, SVG text for .svg.
        f.prompt.files << QString::fromStdString(png.string());
        clickSave(window);
        child<QTabWidget>(window, "Onglets")->setCurrentIndex(3);
        f.prompt.files << QString::fromStdString(svg.string());
        clickSave(window);

        QCOMPARE(f.prompt.shown,
                 (QStringList{"Picture saved: " + QString::fromStdString(png.string()),
                              "Picture saved: " + QString::fromStdString(svg.string())}));
        // The PNG file must start with the PNG signature bytes, and the SVG file must hold an svg
        // tag.
        QVERIFY(test::readBytes(png).startsWith("\x89PNG"));
        QVERIFY(test::readBytes(svg).contains("<svg"));
        // The first dialog suggests a name made of the callsign and the chart's object name.
        QVERIFY(f.prompt.fileDialogs[0].endsWith("F4ABC_Graphique_Prefixes.png"));
    }

    // The count of sites stays level through the months without a new site, then rises at
    // the month of the next one.
    void charts_sitesSoFarRiseInSteps()
    {
        test::WindowFixture f;
        // Two new sites in March 2016 and one in November 2016, with no contact in between.
        f.writeLog({Contact.callsign("KA").reference("FFF-0025").date("12/03/16"),
                    Contact.callsign("KB").reference("FFF-0003").date("20/03/16"),
                    Contact.callsign("KC").reference("FFF-0004").date("02/11/16")});
        auto window = open<ProgressCharts>(f.context, Language::Anglais, f.log());
        const auto* months = child<QChartView>(window, "Graphique_Mois")->chart();
        const auto* line = qobject_cast<QLineSeries*>(months->series().first());
        const auto monthStart = [](int year, int month) {
            return double(
                QDateTime(QDate(year, month, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
        };
        // The x values are month starts in UTC milliseconds. The line holds level at 2 from March
        // until November, then rises to 3 at November's own x, so two points share that x.
        QCOMPARE(line->points(), (QList<QPointF>{{monthStart(2016, 3), 2},
                                                 {monthStart(2016, 11), 2},
                                                 {monthStart(2016, 11), 3}}));
    }

    // Counts are whole: each tick of a count axis falls on a whole number, so that no two
    // labels show the same rounded value, and the axis reaches the highest count.
    void charts_countAxesTickOnWholeNumbers()
    {
        test::WindowFixture f;
        f.writeLog(Log);
        auto window = open<ProgressCharts>(f.context, Language::Anglais, f.log());
        for (const char* name :
             {"Graphique_Prefixes", "Graphique_Mois", "Graphique_Bandes", "Graphique_Modes"}) {
            const auto* chart = child<QChartView>(window, name)->chart();
            const auto* counts = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
            // For example, a maximum of 4 with 5 ticks gives steps of 1. A step of 0.8 would fail,
            // because labels rounded to whole numbers could repeat.
            const double step = counts->max() / (counts->tickCount() - 1);
            QVERIFY2(step >= 1 && step == std::floor(step),
                     qPrintable(QStringLiteral("%1: ticks %2 apart").arg(name).arg(step)));
            QCOMPARE(counts->min(), 0.0);
            // The axis must reach at least the highest value of any bar or line point in that
            // chart.
            QVERIFY2(counts->max() >= highestValue(chart), name);
        }
    }

    void charts_saveThatCannotBeWritten_saysWhy()
    {
        test::WindowFixture f;
        f.writeLog(Log);
        auto window = open<ProgressCharts>(f.context, Language::Francais, f.log());
        // The "gone" folder does not exist, so the save fails. The French message adds the
        // system's error text in parentheses.
        const auto target = f.context.programDirectory / "gone" / "chart.png";
        f.prompt.files << QString::fromStdString(target.string());
        clickSave(window);
        QCOMPARE(f.prompt.shown, QStringList{"L'image n'a pas pu être enregistrée : " +
                                             QString::fromStdString(target.string()) +
                                             "\nCause : fichier ou dossier introuvable (No such "
                                             "file or directory)"});
    }
};

// Creates the application and runs each private slot in turn. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ReportWindowsTest)
#include "tst_report_windows.moc"
