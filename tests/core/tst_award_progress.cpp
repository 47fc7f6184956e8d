// The figures of the progress charts, against the score and the prefix list of the same
// log.

#include "core/reports/AwardProgress.h"
#include "core/reports/AwardScore.h"
#include "core/reports/PrefixList.h"
#include "support/LogLineBuilder.h"

#include <QTest>

using namespace zuz;
using Lines = std::vector<std::string>;
using Progress = AwardProgress;

namespace {

const test::LogLineBuilder Contact =
    test::LogLineBuilder().callsign("F1AAA").time("10:00").mode("SSB").band("14 Mhz");

// FFF: three sites (25 twice, written two ways), one confirmed; ONFF: one site, confirmed
// on its second contact; lines that name no site count for no prefix.
const Lines Log{
    Contact.reference("FFF-0025").date("15/03/99"),
    Contact.reference("FFF-25").date("02/01/16").qslReceived(),
    Contact.reference("FFF-0026").date("20/01/16").mode("CW"),
    Contact.reference("ONFF-0001").date("01/02/16").band("7.0 Mhz"),
    Contact.reference("ONFF-0001").date("03/02/16").band("7.0 Mhz").qslReceived(),
    Contact.reference("FFF-0027").date("05/02/16").mode("CW").band("18 Mhz"),
    Contact.reference("FFF").date("06/02/16"),
    Contact.reference("FFF-0000").date("07/02/16"),
    Contact.reference("FFF-0028").date("xx/02/16"),
};

std::vector<std::string_view> views(const Lines& lines)
{
    return {lines.begin(), lines.end()};
}

} // namespace

class AwardProgressTest : public QObject {
    Q_OBJECT

private slots:
    void perPrefix_agreesWithTheScoreAndThePrefixList()
    {
        const auto counts = Progress::perPrefix(views(Log));
        QCOMPARE(counts, (std::vector<Progress::PrefixCounts>{{"FFF", 4, 1}, {"ONFF", 1, 1}}));
        std::vector<std::string> prefixes;
        for (const auto& prefix : counts) {
            const auto score = AwardScore::Calculer_Score(Log, prefix.prefix);
            QCOMPARE(prefix.contacted, score.contacted);
            QCOMPARE(prefix.confirmed, score.confirmed);
            prefixes.push_back(prefix.prefix);
        }
        std::sort(prefixes.begin(), prefixes.end());
        QCOMPARE(prefixes, PrefixList::contactedPrefixes(Log));
    }

    // A site counts in the month of its first contact, across the century pivot, even when
    // a later line comes first in the file; a line without a date counts for no month.
    void newSitesPerMonth_accumulates()
    {
        Lines log = Log;
        std::swap(log[0], log[1]);
        QCOMPARE(Progress::newSitesPerMonth(views(log)),
                 (std::vector<Progress::Month>{{1999, 3, 1, 1}, {2016, 1, 1, 2}, {2016, 2, 2, 4}}));
    }

    void contactsPerBandAndMode()
    {
        QCOMPARE(Progress::contactsPerBand(views(Log)),
                 (std::vector<Progress::Count>{{"7.0 Mhz", 2}, {"14 Mhz", 6}, {"18 Mhz", 1}}));
        QCOMPARE(Progress::contactsPerMode(views(Log)),
                 (std::vector<Progress::Count>{{"SSB", 7}, {"CW", 2}}));
    }

    void emptyLog_hasNoFigures()
    {
        QVERIFY(Progress::perPrefix({}).empty());
        QVERIFY(Progress::newSitesPerMonth({}).empty());
        QVERIFY(Progress::contactsPerBand({}).empty());
    }
};

QTEST_GUILESS_MAIN(AwardProgressTest)
#include "tst_award_progress.moc"
