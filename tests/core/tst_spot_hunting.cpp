// Hunting from the spots, without a window: the mark of a spot from the log, the rows of
// activations and their age, the hunter's filter and the alerts that are not repeated.

#include "core/cluster/SpotAlerts.h"
#include "core/cluster/SpotFilter.h"
#include "core/cluster/SpotList.h"
#include "core/cluster/SpotMark.h"
#include "core/log/LogLines.h"
#include "core/log/WorkedBefore.h"
#include "core/services/Clock.h"
#include "support/LogLineBuilder.h"

#include <QTest>

using namespace zuz;
using namespace zuz::cluster;

namespace {

// Fields shared by every logged contact; each logged line adds its reference, band and mode.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().callsign("F5XYZ").date("01/02/16").time("10:15").reports("59", "59");

// FFF-0025 on 14 Mhz in CW, FFF-0026 on 7.0 Mhz in SSB, IFF-7 (a short number) on 14 Mhz.
const WorkedBefore& log()
{
    // Built once, on the first call, and shared by every row; IFF-7 is logged with a short number
    // so a spot of IFF-0007 can be matched to it.
    static const WorkedBefore index(LogLines(std::vector<std::string>{
        Contact.reference("FFF-0025").band("14 Mhz").mode("CW"),
        Contact.reference("FFF-0026").band("7.0 Mhz").mode("SSB"),
        Contact.reference("IFF-7").band("14 Mhz").mode("SSB"),
    }));
    return index;
}

// Only these four fields are set; the others keep the default values of Spot.
Spot spotOf(std::string callsign, std::string reference, std::string band, std::string mode = {})
{
    Spot spot;
    spot.callsign = std::move(callsign);
    spot.reference = std::move(reference);
    spot.band = std::move(band);
    spot.mode = std::move(mode);
    return spot;
}

// Times are in seconds: Age is 30 minutes, 1800 s, the life of a row and of an alert.
constexpr long long Minute = 60;
constexpr long long Age = 30 * Minute;

} // namespace

class SpotHuntingTest : public QObject {
    Q_OBJECT

private slots:
    void markOfASpot_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("word");
        QTest::newRow("never contacted") << "FFF-0099"
                                         << "14 Mhz"
                                         << "CW"
                                         << "new-site";
        // The whole reference is compared: DLFF-0025 shares the number of the logged FFF-0025 but
        // is another site.
        QTest::newRow("same number, other programme") << "DLFF-0025"
                                                      << "14 Mhz"
                                                      << "CW"
                                                      << "new-site";
        QTest::newRow("other band") << "FFF-0025"
                                    << "7.0 Mhz"
                                    << "CW"
                                    << "new-band";
        // An empty band can never have been worked, so it counts as new.
        QTest::newRow("band outside the list") << "FFF-0025"
                                               << ""
                                               << "CW"
                                               << "new-band";
        QTest::newRow("other mode") << "FFF-0025"
                                    << "14 Mhz"
                                    << "SSB"
                                    << "new-mode";
        QTest::newRow("band and mode") << "FFF-0025"
                                       << "14 Mhz"
                                       << "CW"
                                       << "worked";
        // With the mode unknown, the band decides: FFF-0025 was logged on 14 Mhz, so the spot is
        // worked; FFF-0026 only on 7.0 Mhz, so 14 Mhz is a new band.
        QTest::newRow("mode unclear, band worked") << "FFF-0025"
                                                   << "14 Mhz"
                                                   << ""
                                                   << "worked";
        QTest::newRow("mode unclear, other band") << "FFF-0026"
                                                  << "14 Mhz"
                                                  << ""
                                                  << "new-band";
        // IFF-7 in the log matches IFF-0007 in a spot: the short number counts as padded to four
        // digits.
        QTest::newRow("short number in the log") << "IFF-0007"
                                                 << "14 Mhz"
                                                 << "SSB"
                                                 << "worked";
        // A spot without a reference gets no mark, whose word is empty.
        QTest::newRow("no award site") << ""
                                       << "14 Mhz"
                                       << "CW"
                                       << "";
    }

    void markOfASpot()
    {
        QFETCH(QString, reference);
        QFETCH(QString, band);
        QFETCH(QString, mode);
        const Spot spot =
            spotOf("ON4ZZ", reference.toStdString(), band.toStdString(), mode.toStdString());
        // QTEST compares with the row's word column.
        QTEST(QString::fromStdString(std::string(markWord(markOf(spot, log())))), "word");
    }

    void markText_inEachLanguage()
    {
        QCOMPARE(
            QString::fromStdString(std::string(markText(SpotMark::NewBand, Language::Francais))),
            QStringLiteral("Nouvelle bande"));
        QCOMPARE(QString::fromStdString(std::string(markText(SpotMark::Worked, Language::Italien))),
                 QStringLiteral("Collegato"));
        QCOMPARE(
            QString::fromStdString(std::string(markText(SpotMark::NewMode, Language::Anglais))),
            QStringLiteral("New mode"));
        // No mark has empty text.
        QVERIFY(markText(SpotMark::None, Language::Anglais).empty());
    }

    // A spot of the same callsign, site and band updates its activation's row; any other is
    // a row of its own.
    void spotAgain_updatesItsActivation_data()
    {
        QTest::addColumn<QString>("callsign");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("rows");
        QTest::newRow("same activation") << "F5XYZ/P"
                                         << "FFF-0025"
                                         << "14 Mhz" << 1;
        QTest::newRow("other band") << "F5XYZ/P"
                                    << "FFF-0025"
                                    << "7.0 Mhz" << 2;
        QTest::newRow("other site") << "F5XYZ/P"
                                    << "FFF-0026"
                                    << "14 Mhz" << 2;
        QTest::newRow("other callsign") << "F5XYZ"
                                        << "FFF-0025"
                                        << "14 Mhz" << 2;
    }

    void spotAgain_updatesItsActivation()
    {
        QFETCH(QString, callsign);
        QFETCH(QString, reference);
        QFETCH(QString, band);
        QFETCH(int, rows);
        SpotList list;
        Spot first = spotOf("F5XYZ/P", "FFF-0025", "14 Mhz", "CW");
        first.hertz = 14'025'000;
        first.comment = "FFF-0025 CW";
        // The first spot is appended at second 1000; the second, 300 s later, either updates that
        // row or makes one of its own.
        list.append(first, SpotMark::NewSite, 1000);

        // The second spot has no mode, so the mode is not part of what makes an activation.
        Spot again = spotOf(callsign.toStdString(), reference.toStdString(), band.toStdString());
        again.hertz = 14'027'000;
        again.comment = "QSY up 2";
        again.hours = 12;
        const auto row = list.rowOf(again);
        QCOMPARE(row.has_value(), rows == 1);
        if (row)
            list.update(*row, again, SpotMark::NewMode, 1300);
        else
            list.append(again, SpotMark::NewMode, 1300);

        QCOMPARE(int(list.size()), rows);
        const Activation& last = list.row(list.size() - 1);
        // An update raises the count and keeps the first time heard, an append starts at count 1:
        // rows 1 gives count 2 and firstHeard 1000, rows 2 gives count 1 and firstHeard 1300.
        // Either way the row takes the newer spot's frequency, comment, hours and mark.
        QCOMPARE(last.count, 3 - rows);
        QCOMPARE(last.firstHeard, rows == 1 ? 1000LL : 1300LL);
        QCOMPARE(last.lastHeard, 1300LL);
        QCOMPARE(last.spot.hertz, 14'027'000LL);
        QCOMPARE(QString::fromStdString(last.spot.comment), QStringLiteral("QSY up 2"));
        QCOMPARE(last.spot.hours, 12);
        QCOMPARE(last.mark, SpotMark::NewMode);
        // A new row gets a later sequence number than row 0.
        QVERIFY(last.sequence > list.row(0).sequence || rows == 1);
    }

    // Past half the age a row fades; past the age it leaves. Minutes since its last spot.
    void ageing_data()
    {
        // Fading is strictly past half the age and leaving strictly past the age: 15 minutes, 900
        // s, is Age / 2 and not faded, and 30 minutes equals Age and stays.
        QTest::addColumn<long long>("minutes");
        QTest::addColumn<bool>("faded");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("just heard") << 0LL << false << false;
        QTest::newRow("half the age") << 15LL << false << false;
        QTest::newRow("past half") << 16LL << true << false;
        QTest::newRow("the age") << 30LL << true << false;
        QTest::newRow("past the age") << 31LL << true << true;
    }

    void ageing()
    {
        QFETCH(long long, minutes);
        QFETCH(bool, leaves);
        SpotList list;
        const long long heard = 5000;
        // Row 0 was first heard a minute earlier; without the update below it would be 31 minutes
        // old at minutes 30 and leave alone.
        list.append(spotOf("F5XYZ", "FFF-0025", "14 Mhz"), SpotMark::NewSite, heard - Minute);
        list.append(spotOf("ON4ZZ", "ONFF-0001", "14 Mhz"), SpotMark::NewSite, heard);
        // A new spot of the older activation keeps it young.
        list.update(0, spotOf("F5XYZ", "FFF-0025", "14 Mhz"), SpotMark::NewSite, heard);
        const long long now = heard + minutes * Minute;
        QTEST(list.row(1).fadedAt(now, Age), "faded");
        // Both rows leave together, listed from the highest index down; erasing in that order
        // leaves the indices still to erase valid.
        const std::vector<std::size_t> leaving{1, 0};
        QCOMPARE(list.rowsOlderThan(Age, now), leaves ? leaving : std::vector<std::size_t>());
    }

    void filter_data()
    {
        QTest::addColumn<QString>("filter"); // which part of the filter is set
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("mark");
        QTest::addColumn<bool>("accepted");
        // Marks go through the table as int, and SpotMark(mark) turns them back.
        const int newSite = int(SpotMark::NewSite);
        const int worked = int(SpotMark::Worked);
        const int none = int(SpotMark::None);
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << none << true;
        // Award only refuses a spot without a site.
        QTest::newRow("award only, none") << "award"
                                          << "14 Mhz"
                                          << ""
                                          << "" << none << false;
        QTest::newRow("award only, award") << "award"
                                           << "14 Mhz"
                                           << ""
                                           << "FFF-0025" << worked << true;
        QTest::newRow("band chosen") << "bands"
                                     << "14 Mhz"
                                     << ""
                                     << "" << none << true;
        QTest::newRow("band not chosen") << "bands"
                                         << "7.0 Mhz"
                                         << ""
                                         << "" << none << false;
        // Once bands or modes are chosen, a spot with an unknown band or an unclear mode is
        // refused.
        QTest::newRow("band unknown") << "bands"
                                      << ""
                                      << ""
                                      << "" << none << false;
        QTest::newRow("mode chosen") << "modes"
                                     << ""
                                     << "CW"
                                     << "" << none << true;
        QTest::newRow("mode not chosen") << "modes"
                                         << ""
                                         << "SSB"
                                         << "" << none << false;
        QTest::newRow("mode unclear") << "modes"
                                      << ""
                                      << ""
                                      << "" << none << false;
        // New only takes a new site, band or mode and refuses a worked site or a spot without one.
        QTest::newRow("new only, new") << "new"
                                       << ""
                                       << ""
                                       << "FFF-0025" << newSite << true;
        QTest::newRow("new only, new band") << "new"
                                            << ""
                                            << ""
                                            << "FFF-0025" << int(SpotMark::NewBand) << true;
        QTest::newRow("new only, new mode") << "new"
                                            << ""
                                            << ""
                                            << "FFF-0025" << int(SpotMark::NewMode) << true;
        QTest::newRow("new only, worked") << "new"
                                          << ""
                                          << ""
                                          << "FFF-0025" << worked << false;
        QTest::newRow("new only, no site") << "new"
                                           << ""
                                           << ""
                                           << "" << none << false;
        // The prefixes are given as " fff, onff " and read as FFF and ONFF; a spot without a site
        // never matches.
        QTest::newRow("programme chosen") << "prefixes"
                                          << ""
                                          << ""
                                          << "ONFF-0001" << worked << true;
        QTest::newRow("programme not chosen") << "prefixes"
                                              << ""
                                              << ""
                                              << "DLFF-0001" << worked << false;
        QTest::newRow("programme, no site") << "prefixes"
                                            << ""
                                            << ""
                                            << "" << none << false;
    }

    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(QString, reference);
        QFETCH(int, mark);
        SpotFilter chosen;
        chosen.awardOnly = filter == "award";
        if (filter == "bands")
            chosen.bands = SpotFilter::listOf("14 Mhz;144 Mhz");
        if (filter == "modes")
            chosen.modes = SpotFilter::listOf("CW;PSK");
        chosen.newOnly = filter == "new";
        if (filter == "prefixes")
            chosen.prefixes = SpotFilter::prefixesOf(" fff, onff ");
        const Spot spot =
            spotOf("ON4ZZ", reference.toStdString(), band.toStdString(), mode.toStdString());
        QTEST(chosen.accepts(spot, SpotMark(mark)), "accepted");
    }

    void filterLists_asStored()
    {
        // listOf splits on semicolons and drops empty items, so "14 Mhz;;7.0 Mhz" gives two bands
        // and an empty text none; storedList joins them back; prefixesOf takes blanks or commas as
        // separators and gives capitals.
        QCOMPARE(SpotFilter::listOf("14 Mhz;;7.0 Mhz"),
                 (std::vector<std::string>{"14 Mhz", "7.0 Mhz"}));
        QCOMPARE(SpotFilter::storedList({"14 Mhz", "7.0 Mhz"}), std::string("14 Mhz;7.0 Mhz"));
        QCOMPARE(SpotFilter::listOf(""), std::vector<std::string>{});
        QCOMPARE(SpotFilter::prefixesOf("fff ONFF,dlff"),
                 (std::vector<std::string>{"FFF", "ONFF", "DLFF"}));
    }

    // An alert once per site and band within the age; new bands and modes by choice.
    void alerts()
    {
        SpotAlerts alerts;
        // A default Choice alerts on new sites only, as the refusals of NewBand and NewMode below
        // show.
        const SpotAlerts::Choice sitesOnly;
        const Spot spot = spotOf("F5XYZ", "FFF-0099", "14 Mhz", "CW");
        long long now = 10'000;
        QVERIFY(alerts.take(spot, SpotMark::NewSite, sitesOnly, now, Age));
        // Spotted again, by another station too, in another mode: no new alert.
        QVERIFY(!alerts.take(spot, SpotMark::NewSite, sitesOnly, now + Minute, Age));
        // The alert is kept by site and band: another callsign or mode of FFF-0099 on 14 Mhz is no
        // news.
        QVERIFY(!alerts.take(spotOf("F5XYZ/P", "FFF-0099", "14 Mhz", "SSB"), SpotMark::NewSite,
                             sitesOnly, now + 2 * Minute, Age));
        // The same site on another band is news of its own.
        QVERIFY(alerts.take(spotOf("F5XYZ", "FFF-0099", "7.0 Mhz"), SpotMark::NewSite, sitesOnly,
                            now + 2 * Minute, Age));
        // Once the age has passed, it may be told again.
        QVERIFY(!alerts.take(spot, SpotMark::NewSite, sitesOnly, now + Age, Age));
        // At now + Age, 1800 s after the first alert, it was still refused and one second later it
        // is given: the refusals at +60 and +120 s did not restart the window.
        QVERIFY(alerts.take(spot, SpotMark::NewSite, sitesOnly, now + Age + 1, Age));

        // New bands and modes only when chosen; a worked site never; no site at all never.
        const Spot known = spotOf("F5XYZ", "FFF-0025", "7.0 Mhz");
        QVERIFY(!alerts.take(known, SpotMark::NewBand, sitesOnly, now, Age));
        QVERIFY(!alerts.take(known, SpotMark::NewMode, sitesOnly, now, Age));
        // Choice's three flags stand in order for new sites, new bands and new modes: {true, true,
        // false} lets the new band through, {true, false, true} the new mode, {false, true, true}
        // no new site.
        QVERIFY(alerts.take(known, SpotMark::NewBand, {true, true, false}, now, Age));
        QVERIFY(alerts.take(spotOf("F5XYZ", "FFF-0025", "14 Mhz"), SpotMark::NewMode,
                            {true, false, true}, now, Age));
        QVERIFY(!alerts.take(spotOf("F5XYZ", "FFF-0026", "14 Mhz"), SpotMark::Worked,
                             {true, true, true}, now, Age));
        QVERIFY(!alerts.take(spotOf("F5XYZ", "", "14 Mhz"), SpotMark::None, {true, true, true}, now,
                             Age));
        QVERIFY(!alerts.take(spotOf("F5XYZ", "FFF-0098", "14 Mhz"), SpotMark::NewSite,
                             {false, true, true}, now, Age));
    }

    // What a notification says: the site's name, else the comment; no empty band.
    void alertText_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("siteName");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        // The body gives the frequency in kHz with one decimal, 14 025 000 Hz as 14025.0 kHz, the
        // band in parentheses unless it is empty, then the site's name, or the spot's comment when
        // the name is empty.
        QTest::newRow("named site, French")
            << "14 Mhz"
            << "Marais" << int(Language::Francais) << "Nouveau site : FFF-0099"
            << "F5XYZ sur 14025.0 kHz (14 Mhz) — Marais";
        QTest::newRow("no name: the comment, Italian")
            << "14 Mhz"
            << "" << int(Language::Italien) << "Nuovo sito: FFF-0099"
            << "F5XYZ su 14025.0 kHz (14 Mhz) — FFF-0099 cq";
        QTest::newRow("band outside the list, English")
            << ""
            << "Marais" << int(Language::Anglais) << "New site: FFF-0099"
            << "F5XYZ on 14025.0 kHz — Marais";
    }

    void alertText()
    {
        QFETCH(QString, band);
        QFETCH(QString, siteName);
        QFETCH(int, language);
        Spot spot = spotOf("F5XYZ", "FFF-0099", band.toStdString(), "CW");
        spot.hertz = 14'025'000;
        spot.comment = "FFF-0099 cq";
        spot.siteName = siteName.toStdString();
        const auto told = SpotAlerts::textOf(spot, SpotMark::NewSite, Language(language));
        QTEST(QString::fromStdString(told.title), "title");
        QTEST(QString::fromStdString(told.body), "body");
    }

    void secondsSinceEpoch_acrossDaysAndMonths()
    {
        QCOMPARE(secondsSinceEpoch({1970, 1, 1, 0, 0, 0}), 0LL);
        // Fields run year, month, day, hour, minute, second. 2016 is a leap year, so 29 February
        // 23:59:30 lies 60 s before 1 March 00:00:30; the turn of the year adds one day, 86 400 s.
        QCOMPARE(secondsSinceEpoch({2016, 3, 1, 0, 0, 30}) -
                     secondsSinceEpoch({2016, 2, 29, 23, 59, 30}),
                 60LL);
        QCOMPARE(secondsSinceEpoch({2017, 1, 1, 0, 0, 0}) -
                     secondsSinceEpoch({2016, 12, 31, 0, 0, 0}),
                 86'400LL);
    }
};

// No application object is created; the .moc include below serves the Q_OBJECT class declared in
// this file.
QTEST_APPLESS_MAIN(SpotHuntingTest)
#include "tst_spot_hunting.moc"
