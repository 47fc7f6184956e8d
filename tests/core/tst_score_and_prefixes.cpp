// The award score of a prefix and the list of prefixes contacted, with its site-list texts.

#include "core/reports/AwardScore.h"
#include "core/reports/PrefixList.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuz;
using Lines = std::vector<std::string>;

// The vector of log lines is registered so that whole logs can be passed as data columns.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(zuz::Language)

namespace {

// The builder converts to a log-line string, so it can stand directly in a Lines list. Every row
// sends QSL and sets only its own reference, sometimes with a received QSL.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().callsign("F5XYZ").date("12/03/16").time("18:34").qslSent();

// The file has a revision line, then a titles line, then one site per line in the field order the
// titles give. ONFF has two sites, and the five-letter prefix 3D2FF is on the last line.
const Lines SiteLines = {
    "Rev 003 01/02/16;;;;;;;",
    "reference;status;name;program;dxcc;state;county;continent",
    "DLFF-0001;active;Nationalpark Harz;DLFF;DL;-;-;EU",
    "FFF-0025;active;Marais de la Vilaine;FFF;F;-;-;EU",
    "ONFF-0123;active;Hautes Fagnes;ONFF;ON;-;-;EU",
    "ONFF-0124;active;Second Fagnes;ONFF;ON;-;-;EU",
    "3D2FF-0001;active;Fidji Reef;3D2FF;3D2;-;-;OC",
};

} // namespace

class ScoreAndPrefixesTest : public QObject {
    Q_OBJECT

private:
    // The temporary directory holds the site-list file and is removed with the test object.
    QTemporaryDir m_dir;
    // A new SiteList is built over the directory on each call; its path() is the file that
    // initTestCase writes.
    SiteList sites() const { return SiteList(m_dir.path().toStdString()); }

private slots:
    // This runs once before any test, so every test reads the same site-list file.
    void initTestCase() { test::writeLines(sites().path(), SiteLines); }

    // In the mixed log FFF has sites 0025 (logged twice, one of them confirmed) and 0110, which
    // gives 2 contacted and 1 confirmed. The prefix must equal the reference's prefix exactly: an
    // empty prefix, a trailing blank or lower case each give 0.
    void score_data()
    {
        QTest::addColumn<Lines>("log");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("contacted");
        QTest::addColumn<int>("confirmed");
        const Lines mixed{Contact.reference("FFF-0025").qslReceived(),
                          Contact.reference("FFF-0025"), Contact.reference("FFF-0110"),
                          Contact.reference("IFF-0025").qslReceived()};
        QTest::newRow("sites counted once, any QSL confirms") << mixed << "FFF" << 2 << 1;
        QTest::newRow("other prefix") << mixed << "IFF" << 1 << 1;
        QTest::newRow("empty prefix") << mixed << "" << 0 << 0;
        QTest::newRow("trailing blank matches nothing") << mixed << "FFF " << 0 << 0;
        QTest::newRow("letter case counts") << mixed << "fff" << 0 << 0;
        // FFF-25 and FFF-0025 are the same site by number, so it counts once, and the second
        // line's received QSL confirms it.
        QTest::newRow("numbers compare by value")
            << Lines{Contact.reference("FFF-25"), Contact.reference("FFF-0025").qslReceived()}
            << "FFF" << 1 << 1;
        QTest::newRow("high numbers are sites like any")
            << Lines{Contact.reference("FFF-1500"), Contact.reference("FFF-9999"),
                     Contact.reference("FFF-0015")}
            << "FFF" << 3 << 0;
        // Only FFF-10000 carries a received QSL, and confirmed is 1, so that line is the one
        // counted. So 10000 is kept, while 10001, 0000 and the lines with no dash, no digits or no
        // text at all are not counted.
        QTest::newRow("no dash, no number, beyond 10000: skipped")
            << Lines{Contact.reference("FFF"),
                     Contact.reference("FFF-"),
                     Contact.reference("FFF-ABC"),
                     Contact.reference("FFF-10001"),
                     Contact.reference("FFF-0000"),
                     Contact.reference("FFF-10000").qslReceived(),
                     ""}
            << "FFF" << 1 << 1;
        QTest::newRow("empty log") << Lines{} << "FFF" << 0 << 0;
    }

    void score()
    {
        QFETCH(Lines, log);
        QFETCH(QString, prefix);
        QFETCH(int, contacted);
        QFETCH(int, confirmed);
        // The counts are converted to int so they can be compared with the int columns.
        const auto counts = AwardScore::Calculer_Score(log, prefix.toStdString());
        QCOMPARE(int(counts.contacted), contacted);
        QCOMPARE(int(counts.confirmed), confirmed);
    }

    // Each caption ends with a blank. French and Italian put the prefix after the noun and English
    // puts it before, so an empty prefix leaves two blanks in "Site  contactés ".
    void scoreCaptions_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("contacted");
        QTest::addColumn<QString>("confirmed");
        QTest::newRow("French") << Language::Francais << "FFF"
                                << "Site FFF contactés "
                                << "Site FFF confirmés ";
        QTest::newRow("French, empty prefix") << Language::Francais << ""
                                              << "Site  contactés "
                                              << "Site  confirmés ";
        QTest::newRow("Italian") << Language::Italien << "IFF"
                                 << "Siti IFF contattati "
                                 << "Siti IFF confermati ";
        QTest::newRow("English") << Language::Anglais << "ONFF"
                                 << "ONFF sites contacted "
                                 << "ONFF sites confirmed ";
    }

    void scoreCaptions()
    {
        QFETCH(Language, language);
        QFETCH(QString, prefix);
        QFETCH(QString, contacted);
        QFETCH(QString, confirmed);
        const std::string p = prefix.toStdString();
        QCOMPARE(QString::fromStdString(AwardScore::contactedCaption(language, p)), contacted);
        QCOMPARE(QString::fromStdString(AwardScore::confirmedCaption(language, p)), confirmed);
    }

    // A zero count gives an empty text rather than "0".
    void scoreCount_zeroIsEmpty()
    {
        QCOMPARE(AwardScore::countText(0), std::string());
        QCOMPARE(AwardScore::countText(27), std::string("27"));
    }

    // Each prefix is listed once, sorted, and right-aligned in six characters, as in "   FFF". A
    // blank and the site-list text for that prefix follow, and for ONFF that is the name on its
    // first line.
    void prefixes_data()
    {
        QTest::addColumn<Lines>("log");
        QTest::addColumn<Lines>("lines");
        QTest::newRow("empty log") << Lines{} << Lines{};
        QTest::newRow("each once, sorted, with the site-list text")
            << Lines{Contact.reference("FFF-0001"), Contact.reference("ONFF-0002"),
                     Contact.reference("FFF-0003"), Contact.reference("DLFF-0004")}
            << Lines{"  DLFF ", "   FFF Marais de la Vilaine", "  ONFF Hautes Fagnes"};
        // Six characters fill the field with no padding, and a seven-character prefix is not cut;
        // both end with a blank and an empty text.
        QTest::newRow("six characters unpadded, longer ones too")
            << Lines{Contact.reference("ABCDEF-0001"), Contact.reference("ABCDEFG-001")}
            << Lines{"ABCDEF ", "ABCDEFG "};
        QTest::newRow("five-letter prefix found on a later line")
            << Lines{Contact.reference("3D2FF-0001")} << Lines{" 3D2FF Fidji Reef"};
        // A reference with no dash, or with nothing before its dash, and an empty line give no
        // prefix at all.
        QTest::newRow("no dash or nothing before it: skipped")
            << Lines{Contact.reference("FFF0025"), Contact.reference("-0025"), "",
                     Contact.reference("FFF-0001")}
            << Lines{"   FFF Marais de la Vilaine"};
        // Sorting ignores letter case, so "eaff" comes before "FFF", and the prefix keeps its own
        // case in the output.
        QTest::newRow("letter case ignored in the order")
            << Lines{Contact.reference("ONFF-0001"), Contact.reference("eaff-0001"),
                     Contact.reference("FFF-0001")}
            << Lines{"  eaff ", "   FFF Marais de la Vilaine", "  ONFF Hautes Fagnes"};
    }

    void prefixes()
    {
        QFETCH(Lines, log);
        QFETCH(Lines, lines);
        QCOMPARE(PrefixList::build(log, sites()), lines);
    }

    // Without a site-list file the prefix is still listed, padded and followed by a blank and an
    // empty text.
    void prefixes_withoutSiteList_haveEmptyTexts()
    {
        const SiteList missing(m_dir.filePath(QStringLiteral("nowhere")).toStdString());
        QCOMPARE(PrefixList::build({Contact.reference("FFF-0001")}, missing), Lines{"   FFF "});
    }

    // For each prefix, the batch map has an entry exactly when the single lookup has a value, and
    // with the same text. XFF is not on the list, which checks the absent case.
    void prefixTexts_readTheListOnceLikeTheSingleLookup()
    {
        const auto texts = PrefixList::textsByPrefix(sites(), {"DLFF", "FFF", "ONFF", "XFF"});
        // Each literal is copied into a std::string, so find and the single lookup get the same
        // key type.
        for (const std::string prefix : {"DLFF", "FFF", "ONFF", "XFF"}) {
            const auto single = sites().Pays_Par_Prefixe(prefix);
            const auto batch = texts.find(prefix);
            QCOMPARE(batch != texts.end(), single.has_value());
            if (single)
                QCOMPARE(batch->second, *single);
        }
    }
};

// A core application object is created, but no GUI one, before the slots run.
QTEST_GUILESS_MAIN(ScoreAndPrefixesTest)
#include "tst_score_and_prefixes.moc"
