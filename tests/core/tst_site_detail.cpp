// What the site list says about the reference of a main-list line.

#include "core/log/ListLine.h"
#include "core/sites/SiteDetail.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuz;

namespace {

// The line after the revision is taken as the titles line even though it looks like a site.
// FFF-0025 appears twice, NOPF has an empty program field, and the all-blank line ends the list
// before the IFF site.
const std::vector<std::string> SiteLines = {
    "Rev 003 01/02/16;;;;;;;",
    "FFF-0099;titles line;never a site;FFF;F;-;-;EU",
    "DLFF-0001;active;Nationalpark Harz;DLFF;DL;-;-;EU",
    "FFF-0025;active;Marais de la Vilaine;FFF;F;-;-;EU",
    "FFF-0025;active;Second Vilaine;FFF;F;-;-;EU",
    "NOPF-0001;active;No prefix;;X;-;-;EU",
    ";;;;;;;",
    "IFF-0001;active;After the end;IFF;I;-;-;EU",
};

} // namespace

class SiteDetailTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SiteList sites() const { return SiteList(m_dir.path().toStdString()); }

private slots:
    void initTestCase() { test::writeLines(sites().path(), SiteLines); }

    // A list line built from the reference "FFF-25" gives back "FFF-0025", the four-digit form
    // without blanks.
    void referenceOf_takesTheListReferenceTrimmed()
    {
        const std::string line = test::LogLineBuilder().callsign("F5ABC").reference("FFF-25");
        QCOMPARE(SiteDetail::referenceOf(ListLine::build(7, line)), std::string("FFF-0025"));
    }

    // Lookup compares the reference as exact text: the first of two matching lines wins, while
    // "FFF-025", lower case, an empty program prefix and any site after the blank line are not
    // found.
    void find_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("found"); // prefix|continent|reference|name, or "(none)"
        QTest::newRow("first site line") << "DLFF-0001"
                                         << "DLFF|EU|DLFF-0001|Nationalpark Harz";
        QTest::newRow("first of two") << "FFF-0025"
                                      << "FFF|EU|FFF-0025|Marais de la Vilaine";
        QTest::newRow("titles line is never compared") << "FFF-0099"
                                                       << "(none)";
        QTest::newRow("three-digit number") << "FFF-025"
                                            << "(none)";
        QTest::newRow("letter case") << "fff-0025"
                                     << "(none)";
        QTest::newRow("empty programme prefix") << "NOPF-0001"
                                                << "(none)";
        QTest::newRow("after the end of the list") << "IFF-0001"
                                                   << "(none)";
    }

    void find()
    {
        QFETCH(QString, reference);
        QFETCH(QString, found);
        const auto detail = SiteDetail::find(sites(), reference.toStdString());
        // The found detail is flattened to prefix|continent|reference|name, so a single string
        // compare checks every field.
        const QString shown =
            detail ? QString::fromStdString(detail->prefix + "|" + detail->continent + "|" +
                                            detail->reference + "|" + detail->name)
                   : QStringLiteral("(none)");
        QCOMPARE(shown, found);
    }

    // A site-list file that does not exist gives no detail for a reference that the real file does
    // hold.
    void find_withoutSiteList_findsNothing()
    {
        const SiteList missing(m_dir.filePath(QStringLiteral("nowhere")).toStdString());
        QVERIFY(!SiteDetail::find(missing, "FFF-0025"));
    }
};

QTEST_GUILESS_MAIN(SiteDetailTest)
#include "tst_site_detail.moc"
