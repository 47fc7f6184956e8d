// The reference detail window: opened for the contact shown, once, or not at all with
// the reason said.

#include "core/log/ListLine.h"
#include "core/log/QsoRecord.h"
#include "support/LogLineBuilder.h"
#include "support/WindowFixture.h"
#include "ui/sites/Detail_Site.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zuz;
using test::child;

// Registers Language with Qt's meta-type system, which QTest::addColumn<Language> and QFETCH need
// for a data column of that type.
Q_DECLARE_METATYPE(zuz::Language)

namespace {

// A site list as the window reads it: a revision line, a line of column titles, then one row per
// site.
const std::vector<std::string> Sites = {
    "Rev 003 01/02/16;;;;;;;",
    "reference;status;name;program;dxcc;state;county;continent",
    "DLFF-0001;active;Nationalpark Harz;DLFF;DL;-;-;EU",
    "FFF-0025;active;Marais de la Vilaine;FFF;F;-;-;EU",
};

// The main-list line of a contact with `reference`, written into the line as given (the
// list itself would show a short number in four digits).
std::string listLine(const std::string& reference)
{
    std::string line =
        ListLine::build(1, test::LogLineBuilder().callsign("F5ABC").reference(reference).line());
    // Overwrites the ten characters from index 25 of the built line with the reference as
    // QsoRecord::field lays it out, so references such as FFF-025 or fff-0025 reach the window
    // unchanged.
    line.replace(25, 10, QsoRecord::field(reference, {1, 10}));
    return line;
}

QString boxText(const QWidget* window, const char* name)
{
    return child<QLineEdit>(window, name)->text();
}

} // namespace

class SiteDetailWindowTest : public QObject {
    Q_OBJECT

private slots:
    void shows_whatTheSiteListSays_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("countryCaption");
        QTest::newRow("French") << Language::Francais << "Detail de la référence"
                                << "Pays";
        QTest::newRow("Italian") << Language::Italien << "Particolari della referenza"
                                 << "Paese";
        QTest::newRow("English") << Language::Anglais << "Detail of the reference"
                                 << "Country";
    }

    void shows_whatTheSiteListSays()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, countryCaption);
        test::WindowFixture f;
        f.writeSites(Sites);
        QPointer<Detail_Site> window;
        // The fourth argument says a contact is shown in the main list; the QPointer receives the
        // window that opens.
        Detail_Site::open(window, f.context, language, true, listLine("FFF-0025"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(child<QLabel>(window, "Label17")->text(), title);
        QCOMPARE(child<QLabel>(window, "Label4")->text(), countryCaption);
        QCOMPARE(boxText(window, "Text1"), QStringLiteral("FFF"));
        QCOMPARE(boxText(window, "Text2"), QStringLiteral("EU"));
        QCOMPARE(boxText(window, "Text3"), QString());
        QCOMPARE(boxText(window, "Text4"), QStringLiteral("FFF-0025"));
        QCOMPARE(boxText(window, "Text5"), QStringLiteral("Marais de la Vilaine"));
        QVERIFY(f.prompt.shown.isEmpty());
        // The QPointer does not own the window, so the test deletes it to leave no window behind
        // for the next row.
        delete window;
    }

    void opensNoWindow_andSaysWhy_data()
    {
        QTest::addColumn<bool>("contactShown");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("siteList");
        QTest::addColumn<QString>("message");
        // Without a shown contact, even a listed reference gets "Click on a line".
        QTest::newRow("no contact shown") << false << "FFF-0025" << true << "Click on a line";
        // References must match the list exactly: a three-digit number or lower case finds
        // nothing, and a missing site list gives the same message.
        QTest::newRow("three-digit number") << true << "FFF-025" << true << "No data available";
        QTest::newRow("letter case") << true << "fff-0025" << true << "No data available";
        QTest::newRow("no site list") << true << "FFF-0025" << false << "No data available";
    }

    void opensNoWindow_andSaysWhy()
    {
        QFETCH(bool, contactShown);
        QFETCH(QString, reference);
        QFETCH(bool, siteList);
        QFETCH(QString, message);
        test::WindowFixture f;
        if (siteList)
            f.writeSites(Sites);
        QPointer<Detail_Site> window;
        Detail_Site::open(window, f.context, Language::Anglais, contactShown,
                          listLine(reference.toStdString()));
        // Each failure leaves the pointer null and shows exactly one message.
        QVERIFY(!window);
        QCOMPARE(f.prompt.shown, QStringList{message});
    }

    void openWindow_isBroughtForwardAsItIs_untilClosed()
    {
        test::WindowFixture f;
        f.writeSites(Sites);
        QPointer<Detail_Site> window;
        Detail_Site::open(window, f.context, Language::Francais, true, listLine("FFF-0025"));
        Detail_Site* first = window;
        // While the window is open, a second open keeps the same object, still showing the first
        // reference.
        Detail_Site::open(window, f.context, Language::Francais, true, listLine("DLFF-0001"));
        QCOMPARE(window.data(), first);
        QCOMPARE(boxText(window, "Text4"), QStringLiteral("FFF-0025"));

        window->close();
        // After close, opening again shows the window with the new contact's reference.
        Detail_Site::open(window, f.context, Language::Francais, true, listLine("DLFF-0001"));
        QVERIFY(window->isVisible());
        QCOMPARE(boxText(window, "Text4"), QStringLiteral("DLFF-0001"));
        delete window;
    }
};

// QTEST_MAIN supplies main() for this class; the .moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(SiteDetailWindowTest)
#include "tst_site_detail_window.moc"
