// The site list and its two lookups, on a small list and on one of real size; the list
// held in memory for the entry answers as the lookup on the file does.

#include "core/sites/SiteIndex.h"
#include "core/sites/SiteList.h"
#include "support/RealSizeSiteList.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuz;

namespace {

// FFF-0025 appears twice, so a lookup must answer with the first; SHORT-0001 has only two fields;
// and the line of separators alone is where every lookup is expected to stop, which leaves
// IFF-0001 after it unfound.
const std::vector<std::string> SmallList = {
    "Rev 003 01/02/16;;;;;;;",
    "reference;status;name;program;dxcc;state;county;continent",
    "DLFF-0001;active;Nationalpark Harz;DLFF;DL;-;-;EU",
    "FFF-0025;active;Marais de la Vilaine;FFF;F;-;-;EU",
    "ONFF-0123;active;Hautes Fagnes;ONFF;ON;-;-;EU",
    "FFF-0025;active;Second Vilaine;FFF;F;-;-;EU",
    "TFFF-0001;active;Jokulsargljufur;TFFF;TF;-;-;EU",
    "SHORT-0001;active",
    ";;;;;;;",
    "IFF-0001;active;After the end;IFF;I;-;-;EU",
};

} // namespace

class SiteListTest : public QObject {
    Q_OBJECT

private:
    // One folder for all slots: initTestCase writes the list once and every test reads that file;
    // QTemporaryDir deletes the folder with the test object.
    QTemporaryDir m_dir;
    SiteList list() const { return SiteList(m_dir.path().toStdString()); }

private slots:
    void initTestCase() { test::writeLines(list().path(), SmallList); }

    void nameByReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("name"); // "(none)" when not found
        QTest::newRow("found") << "ONFF-0123"
                               << "Hautes Fagnes";
        QTest::newRow("first of two") << "FFF-0025"
                                      << "Marais de la Vilaine";
        QTest::newRow("first site") << "DLFF-0001"
                                    << "Nationalpark Harz";
        // The match is byte for byte: no folding of letter case, no padding of the number to four
        // digits and no trimming of blanks, so each of these three rows misses.
        QTest::newRow("letter case counts") << "fff-0025"
                                            << "(none)";
        QTest::newRow("three digits") << "FFF-025"
                                      << "(none)";
        QTest::newRow("surrounding blank") << " FFF-0025"
                                           << "(none)";
        QTest::newRow("after the end of the list") << "IFF-0001"
                                                   << "(none)";
        // A known reference whose line lacks the name column answers an empty name, not nothing.
        QTest::newRow("missing columns read empty") << "SHORT-0001"
                                                    << "";
        // The titles line is read like a site line, so its first field finds its second; the
        // revision line is never matched.
        QTest::newRow("titles line takes part") << "reference"
                                                << "name";
        QTest::newRow("revision line does not") << "Rev 003 01/02/16"
                                                << "(none)";
    }

    // The lookup on the file and the one held in a SiteIndex must both give the same expected
    // name, so the two cannot drift apart.
    void nameByReference()
    {
        QFETCH(QString, reference);
        QFETCH(QString, name);
        const auto found = list().Nom_Site_Par_Reference(reference.toStdString());
        QCOMPARE(found ? QString::fromStdString(*found) : QStringLiteral("(none)"), name);
        const SiteIndex index(list());
        const auto held = index.name(reference.toStdString());
        QCOMPARE(held ? QString::fromStdString(std::string(*held)) : QStringLiteral("(none)"),
                 name);
    }

    // The prefixes the reference field completes: each once, in order, from the sites'
    // lines only (not the titles, not after the end of the list).
    void indexPrefixes()
    {
        const SiteIndex index(list());
        // In the file TFFF comes before SHORT, so these are sorted, not in file order; FFF, on two
        // lines, is listed once; and SHORT's line has no program column, so the prefix is taken
        // from the reference before its dash.
        QCOMPARE(index.prefixes(),
                 (std::vector<std::string>{"DLFF", "FFF", "ONFF", "SHORT", "TFFF"}));
    }

    // The text is the name column of a line with that prefix: FFF gives its first of two lines,
    // while DLFF, whose only line is the first site line, finds nothing.
    void textByPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("text");
        QTest::newRow("FFF: empty key") << "FFF"
                                        << "Marais de la Vilaine";
        QTest::newRow("ONFF") << "ONFF"
                              << "Hautes Fagnes";
        QTest::newRow("TFFF: key T") << "TFFF"
                                     << "Jokulsargljufur";
        QTest::newRow("only on the first site line") << "DLFF"
                                                     << "(none)";
        QTest::newRow("after the end of the list") << "IFF"
                                                   << "(none)";
        QTest::newRow("unknown") << "EAFF"
                                 << "(none)";
    }

    void textByPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, text);
        const auto found = list().Pays_Par_Prefixe(prefix.toStdString());
        QCOMPARE(found ? QString::fromStdString(*found) : QStringLiteral("(none)"), text);
    }

    void missingList_findsNothing()
    {
        // A folder that does not exist: every lookup answers empty and the index holds no
        // prefixes.
        const SiteList missing(m_dir.filePath(QStringLiteral("nowhere")).toStdString());
        QVERIFY(!missing.Nom_Site_Par_Reference("FFF-0025"));
        QVERIFY(!missing.Pays_Par_Prefixe("FFF"));
        const SiteIndex index(missing);
        QVERIFY(!index.name("FFF-0025"));
        QVERIFY(index.prefixes().empty());
    }

    // A list of real size, Windows-1252 with CR LF, read to its end.
    void realSizeList()
    {
        using Generated = test::RealSizeSiteList;
        const Generated generated;
        const SiteList real(generated.directory());
        // site(0) is on the first site line, which the prefix lookup skips; site(Sites - 1) is on
        // the last, so finding it proves the file is read to its end.
        const auto first = Generated::site(0);
        const auto second = Generated::site(1);
        const auto last = Generated::site(Generated::Sites - 1);

        QCOMPARE(real.Nom_Site_Par_Reference(second.reference).value_or("?"), second.name);
        QCOMPARE(real.Nom_Site_Par_Reference(last.reference).value_or("?"), last.name);
        QVERIFY(!real.Nom_Site_Par_Reference(Generated::absentReference()));
        // The first site (line 3) never answers the prefix lookup; its neighbours do.
        QVERIFY(!real.Pays_Par_Prefixe(first.prefix));
        QCOMPARE(real.Pays_Par_Prefixe(second.prefix).value_or("?"), second.name);

        int lines = 0;
        QVERIFY(real.scan(3, [&lines](std::string_view) {
            ++lines;
            return false;
        }));
        QCOMPARE(lines, Generated::Sites);

        const SiteIndex index(real);
        QCOMPARE(index.name(last.reference).value_or("?"), last.name);
        QCOMPARE(int(index.prefixes().size()), Generated::Programmes);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(SiteListTest)
#include "tst_site_list.moc"
