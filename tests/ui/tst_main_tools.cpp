// The tools reached from the main window's menus and buttons: each opens its window once,
// the sort rewrites the log shown, and a contact found by the search comes back to the list.

#include "core/log/ListLine.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/UserInput.h"

#include <QAction>
#include <QListView>
#include <QPointer>
#include <QRadioButton>

using namespace zuz;
using test::MainFixture;

namespace {

// Checks the tools reached from the main window's menus and buttons, against a three-line log
// written out of order. ToolsFixture writes that log for station F4ABC and starts the main window
// only after the log and setting exist, so the window reads both when it opens. The fixture closes
// every window when it is destroyed, and cleanup deletes any top-level windows still left. Each
// test builds its own fixture, runs one tool, and then checks the windows opened, the rewritten
// log file, or the main list's selection.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().time("10:15").mode("SSB").band("14 Mhz").reports("59", "59");

// The fixture for every test in this file, holding one station and its log.
struct ToolsFixture : MainFixture {
    ToolsFixture()
    {
        settings.setStationCallsign("F4ABC");
        // The log is written out of order (F1CCC, F1AAA, F1BBB), so the sort has lines to move.
        // F1AAA's short reference "FFF-1" lets the sort test check that the rewritten line holds
        // it in four-digit form.
        test::writeLines(logPath("F4ABC"),
                         {Contact.callsign("F1CCC").reference("FFF-0003").date("03/01/16"),
                          Contact.callsign("F1AAA").reference("FFF-1").date("01/01/16"),
                          Contact.callsign("F1BBB").reference("IFF-0002").date("02/01/16")});
        start();
    }
    ~ToolsFixture() { QApplication::closeAllWindows(); }

    // Adds one for each visible top-level widget with this object name; the bool sum counts
    // windows, so a tool opened twice shows as 2.
    int visibleWindows(const char* name) const
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->objectName() == QLatin1String(name) && w->isVisible();
        return count;
    }
    QListView* list() const { return find<QListView>("Liste_WCA"); }
};

} // namespace

class MainToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function, so no window from one test is still there when
    // the next one starts.
    void cleanup() { test::deleteTopLevelWindows(); }

    // control names either a QAction or a QPushButton of the main window; window is the object
    // name of the top-level window it should open.
    void menusAndButtons_openTheirWindowOnce_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::newRow("contacted sites") << "Mnu_Site_Contacte"
                                         << "Aff_Contacte";
        QTest::newRow("contacted sites, award menu") << "Mnu_ZUZ_Contacté"
                                                     << "Aff_Contacte";
        QTest::newRow("score") << "Mnu_Score_ZUZ"
                               << "Score_ZUZ";
        QTest::newRow("prefixes") << "Mnu_Pref_Contacte"
                                  << "Liste_Prefixes";
        QTest::newRow("search") << "Rechercher"
                                << "Recherche_Indicatif";
    }

    void menusAndButtons_openTheirWindowOnce()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        ToolsFixture f;
        // Each control is used twice, and the second use must not open a second window. The lookup
        // tries a QAction first and clicks a button only when no action has that name;
        // "Rechercher", for example, is reached as a button.
        for (int i = 0; i < 2; ++i) {
            if (auto* action = f.find<QAction>(control.toUtf8()))
                action->trigger();
            else
                f.find<QPushButton>(control.toUtf8())->click();
        }
        QCOMPARE(f.visibleWindows(window.toLatin1()), 1);
    }

    void sortMenu_ordersTheLogAndShowsIt()
    {
        ToolsFixture f;
        f.find<QAction>("Mnu_Tri_Du_Log")->trigger();
        // Reads the log file again from disk, so the checks below look at what the sort wrote and
        // not only at the list.
        const auto lines = *LogFile(f.context.programDirectory, "F4ABC").readLines();
        // F1AAA, dated 01/01/16, comes first, and its stored "FFF-1" is now written as FFF-0001.
        QVERIFY(lines[0].starts_with("F1AAA        ZUZ FFF-0001"));
        QVERIFY(lines[2].starts_with("F1CCC"));
        // The list's first row is the first file line, numbered 1 by ListLine::build.
        QCOMPARE(f.list()->model()->index(0, 0).data().toString(),
                 QString::fromStdString(ListLine::build(1, lines[0])));
        // After the sort, the last of the three rows is the one selected.
        QCOMPARE(f.list()->currentIndex().row(), 2);
    }

    void searchResult_isShownInTheMainList()
    {
        ToolsFixture f;
        f.find<QPushButton>("Rechercher")->click();
        // The QPointer becomes null when the window deletes itself, so the final check never
        // touches a deleted widget.
        QPointer<QWidget> search; // the window deletes itself once closed
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Recherche_Indicatif") && w->isVisible())
                search = w;
        QVERIFY(search);
        // Waits for the search window to be active, so that the typed keys reach its fields.
        QVERIFY(test::keyboard::waitActive(search));
        auto* byCallsign = search->findChild<QRadioButton*>(QStringLiteral("Option1_1"));
        test::mouse::click(byCallsign, byCallsign->rect().center());
        auto* callsign = search->findChild<QLineEdit*>(QStringLiteral("Indica"));
        QVERIFY(test::keyboard::type(callsign, QStringLiteral("F1AAA")));
        QVERIFY(test::keyboard::press(callsign));
        auto* found = search->findChild<QListView*>(QStringLiteral("QSO_Effectues"));
        // Only one contact in the log has callsign F1AAA, so the search finds one row.
        QCOMPARE(found->model()->rowCount(), 1);
        test::mouse::doubleClick(found->viewport(),
                                 found->visualRect(found->model()->index(0, 0)).center());

        // The log is unsorted here (F1CCC, F1AAA, F1BBB), so F1AAA is row 1 of the main list.
        QCOMPARE(f.list()->currentIndex().row(), 1);
        QCOMPARE(f.find<QLineEdit>("Ind_A")->text(), QStringLiteral("F1AAA"));
        // The window may close only after the event loop runs; it passes once it is deleted or
        // hidden.
        QTRY_VERIFY(!search || !search->isVisible());
    }

    void siteDetail_withoutAContactShown_asksForALine()
    {
        ToolsFixture f;
        // With no contact clicked in the list, the detail button shows the prompt instead of a
        // window.
        f.find<QPushButton>("Detail_du_Site")->click();
        QCOMPARE(f.prompt.shown, QStringList{"Cliquez sur une ligne"});
    }
};

QTEST_MAIN(MainToolsTest)
#include "tst_main_tools.moc"
