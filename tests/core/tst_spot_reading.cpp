// Cluster lines to spots: the parser on good, malformed and overlong lines, the award
// reference and the mode a comment gives, the telnet text as lines, the login prompt, the
// cluster address, the list of spots and whether a spot's site is in the log.

#include "core/cluster/ClusterAddress.h"
#include "core/cluster/ClusterLogin.h"
#include "core/cluster/SpotComment.h"
#include "core/cluster/SpotLine.h"
#include "core/cluster/SpotList.h"
#include "core/cluster/SpotReader.h"
#include "core/cluster/TelnetLines.h"
#include "core/log/LogFile.h"
#include "core/log/LoggedSites.h"
#include "core/sites/SiteList.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace zuz;
using namespace zuz::cluster;

namespace {

// Flattens an optional Spot into one pipe-separated string, so that a data row can check every
// field with a single comparison. The fields run in this order: UTC time, kHz, band, spotter,
// callsign, comment, reference, mode. An empty field shows as two pipes side by side, and no spot
// shows as "none".
QString shown(const std::optional<Spot>& spot)
{
    if (!spot)
        return QStringLiteral("none");
    return QString::fromStdString(spot->utcTime() + '|' + spot->kilohertz() + '|' + spot->band +
                                  '|' + spot->spotter + '|' + spot->callsign + '|' + spot->comment +
                                  '|' + spot->reference + '|' + spot->mode);
}

// Builds a Spot that has only a callsign and, if given, a reference. The reference is what marks a
// spot as an award spot in the SpotList test, and rowOf finds rows by a Spot built the same way.
Spot spotOf(const std::string& callsign, const std::string& reference = {})
{
    Spot spot;
    spot.callsign = callsign;
    spot.reference = reference;
    return spot;
}

// Reads the rows from 0 to size-1 in order, so the result compares the list in row order.
QStringList callsignsOf(const SpotList& list)
{
    QStringList callsigns;
    for (std::size_t row = 0; row < list.size(); ++row)
        callsigns << QString::fromStdString(list.row(row).spot.callsign);
    return callsigns;
}

} // namespace

// Each private slot is a test. A slot ending in _data adds rows for the slot of the same name,
// which reads them with QFETCH and checks them against the named column with QTEST.
class SpotReadingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a raw line with the expected output of shown(). A good line gives the time as
    // hh:mm and the band from the kHz value. Any failure to read the opening, spotter colon,
    // frequency, callsign or time gives "none".
    void parseSpot_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("spot");
        QTest::newRow("award spot in the usual columns")
            << QByteArray("DX de F4ABC:     14025.0  F5XYZ/P      FFF-0025 cw 599         1234Z")
            << "12:34|14025.0|14 Mhz|F4ABC|F5XYZ/P|FFF-0025 cw 599|FFF-0025|CW";
        // The trailing bells and CR are dropped, and so is the locator after the time. The
        // lower-case call comes out as IK2ABC, the three-digit number is padded to IFF-0123, and
        // the SSB word sets the mode.
        QTest::newRow("skimmer spotter, locator after the time, bells")
            << QByteArray("DX de W3LPL-#:    7023.55 ik2abc       IFF-123 SSB     0912Z JN45\a\a\r")
            << "09:12|7023.55|7.0 Mhz|W3LPL-#|IK2ABC|IFF-123 SSB|IFF-0123|SSB";
        // The frequency is still found with no blank after the spotter's colon, and 144300.125 kHz
        // falls in the 144 Mhz band.
        QTest::newRow("long spotter glued to the frequency")
            << QByteArray("DX de DL1ABCDEF-2:144300.125 ON4ZZ ONFF-0001 FM 2359Z")
            << "23:59|144300.125|144 Mhz|DL1ABCDEF-2|ON4ZZ|ONFF-0001 FM|ONFF-0001|FM";
        // 5357.0 kHz gives an empty band, and an empty comment leaves the reference and mode empty
        // too.
        QTest::newRow("no comment, outside the entry's bands")
            << QByteArray("DX de G3XYZ: 5357.0 EI7AB 0000Z") << "00:00|5357.0||G3XYZ|EI7AB|||";
        // Only the last time token is taken as the time, and the earlier "1200Z" stays part of the
        // comment.
        QTest::newRow("the last time wins over one in the comment")
            << QByteArray("DX de F4ABC: 14250.0 F5XYZ QRV 1200Z FFF-0042 1201Z")
            << "12:01|14250.0|14 Mhz|F4ABC|F5XYZ|QRV 1200Z FFF-0042|FFF-0042|";
        // The 0xEA byte comes back as ê in UTF-8. "3650" is shown as "3650.0", and the lower-case
        // "dx de" and "z" are still accepted.
        QTest::newRow("lower-case opening, 8-bit comment in UTF-8")
            << QByteArray("dx de F4ABC: 3650 F5XYZ for\xEAt FFF-0001 1000z")
            << QString::fromUtf8("10:00|3650.0|3.5 Mhz|F4ABC|F5XYZ|forêt FFF-0001|FFF-0001|");
        QTest::newRow("not a spot")
            << QByteArray("WWV de VE7CC <18>:   SFI=67, A=8, K=2") << "none";
        QTest::newRow("no time") << QByteArray("DX de F4ABC: 14025.0 F5XYZ FFF-0025") << "none";
        // 2460Z is refused because its minutes, 60, are past 59.
        QTest::newRow("time out of range")
            << QByteArray("DX de F4ABC: 14025.0 F5XYZ FFF-0025 2460Z") << "none";
        // The letter O stands where a zero digit should be.
        QTest::newRow("frequency not a number")
            << QByteArray("DX de F4ABC: 14O25.0 F5XYZ FFF-0025 1234Z") << "none";
        QTest::newRow("two decimal points")
            << QByteArray("DX de F4ABC: 14.025.0 F5XYZ FFF-0025 1234Z") << "none";
        QTest::newRow("zero frequency") << QByteArray("DX de F4ABC: 0.0 F5XYZ 1234Z") << "none";
        QTest::newRow("frequency of ten digits")
            << QByteArray("DX de F4ABC: 1234567890 F5XYZ 1234Z") << "none";
        QTest::newRow("no spotter colon")
            << QByteArray("DX de F4ABC 14025.0 F5XYZ 1234Z") << "none";
        QTest::newRow("callsign with a stray character")
            << QByteArray("DX de F4ABC: 14025.0 F5X<Z 1234Z") << "none";
        QTest::newRow("callsign missing") << QByteArray("DX de F4ABC: 14025.0") << "none";
        QTest::newRow("only the opening") << QByteArray("DX de ") << "none";
        QTest::newRow("empty") << QByteArray() << "none";
        // The line is well formed apart from its length: more than 300 characters of callsign and
        // comment.
        QTest::newRow("overlong") << QByteArray("DX de F4ABC: 14025.0 F5XYZ " +
                                                QByteArray(300, 'x') + " 1234Z")
                                  << "none";
    }

    void parseSpot()
    {
        QFETCH(QByteArray, line);
        // The string_view is built from constData and size, so the parser sees exactly the bytes
        // of the row, embedded bells and CR included.
        QTEST(shown(cluster::parseSpot(std::string_view(line.constData(), line.size()))), "spot");
    }

    // Accepted prefixes run from three characters (FFF) to five (3D2FF); FF alone and the
    // six-character ABCDFF are refused. A number of one to four digits is padded to four, so
    // ONFF-25 gives ONFF-0025. A fifth digit or a letter right after the number gives nothing, and
    // so does a missing number.
    void awardReferenceIn_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("reference");
        QTest::newRow("alone") << "FFF-0025"
                               << "FFF-0025";
        QTest::newRow("short number padded") << "pse qsl via buro ONFF-25"
                                             << "ONFF-0025";
        QTest::newRow("lower case") << "tnx ifff-0001"
                                    << "IFFF-0001";
        QTest::newRow("between signs") << "(DLFF-0101),"
                                       << "DLFF-0101";
        QTest::newRow("after a call and a slash") << "F4ABC/FFF-0003"
                                                  << "FFF-0003";
        QTest::newRow("after another dash") << "ZUZ-FFF-0004"
                                            << "FFF-0004";
        QTest::newRow("first of two") << "FFF-0001 + FFF-0002"
                                      << "FFF-0001";
        QTest::newRow("five-character prefix") << "3D2FF-0001"
                                               << "3D2FF-0001";
        QTest::newRow("five digits") << "FFF-00251"
                                     << "";
        QTest::newRow("letter glued after") << "FFF-0025A"
                                            << "";
        QTest::newRow("prefix without FF") << "IOTA EU-064"
                                           << "";
        QTest::newRow("prefix too short") << "FF-0001"
                                          << "";
        QTest::newRow("prefix too long") << "ABCDFF-0001"
                                         << "";
        QTest::newRow("no digits") << "FFF- 0025"
                                   << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void awardReferenceIn()
    {
        QFETCH(QString, comment);
        // value_or("") turns "no reference" into the empty string that the failing rows expect.
        QTEST(QString::fromStdString(cluster::awardReferenceIn(comment.toStdString()).value_or("")),
              "reference");
    }

    // A mode word in the comment wins over the frequency, and USB, RTTY and PSK31 map to SSB, TTY
    // and PSK. With no word, a frequency in the CW segment gives CW: 3,500,000 Hz at its foot and
    // 14,069,900 Hz at its top are both inside, while 14,070,000 Hz is above it.
    void spotMode_data()
    {
        QTest::addColumn<qint64>("hertz");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("mode");
        QTest::newRow("CW word") << qint64(14'250'000) << "FFF-0025 CW"
                                 << "CW";
        QTest::newRow("USB is SSB") << qint64(14'250'000) << "usb 59"
                                    << "SSB";
        QTest::newRow("RTTY is TTY") << qint64(14'085'000) << "RTTY"
                                     << "TTY";
        QTest::newRow("PSK31 is PSK") << qint64(14'070'500) << "psk31"
                                      << "PSK";
        QTest::newRow("word beats the segment") << qint64(7'030'000) << "SSB?"
                                                << "SSB";
        QTest::newRow("mode the entry lacks, in the CW segment") << qint64(7'020'000) << "FT8 -10dB"
                                                                 << "";
        QTest::newRow("CW segment foot") << qint64(3'500'000) << ""
                                         << "CW";
        QTest::newRow("CW segment top") << qint64(14'069'900) << "tnx"
                                        << "CW";
        QTest::newRow("above the CW segment") << qint64(14'070'000) << ""
                                              << "";
        QTest::newRow("FT8 spot without a word") << qint64(24'915'000) << ""
                                                 << "";
        QTest::newRow("phone part") << qint64(21'300'000) << "FFF-0001"
                                    << "";
        // A word only counts when it stands alone: CWOPS and SSBX give no mode, while "SSB?" in an
        // earlier row does.
        QTest::newRow("word inside another") << qint64(21'300'000) << "CWOPS SSBX"
                                             << "";
    }

    void spotMode()
    {
        QFETCH(qint64, hertz);
        QFETCH(QString, comment);
        QTEST(QString::fromUtf8(cluster::spotMode(hertz, comment.toStdString()).value_or("")),
              "mode");
    }

    void telnetLines_splitsAndStripsCommands()
    {
        // After "DX de F4A" the first take returns nothing, because bytes with no line end are
        // held until the next chunk. The CR ending "rd" waits for the LF at the start of the next
        // chunk, and the pair gives the single line "third". The doubled 255 becomes one data
        // byte. The subnegotiation, its LF included, is removed, so "x" and "y" join.
        TelnetLines telnet;
        // A line split over chunks, CR LF and LF, commands inside a line, an escaped 255
        // and a subnegotiation that holds what looks like a line end.
        QCOMPARE(telnet.take("DX de F4A"), std::vector<std::string>{});
        QCOMPARE(telnet.take("BC\r\nsecond\n\xFF\xFB\x01thi\xFF\xF1rd\r"),
                 (std::vector<std::string>{"DX de F4ABC", "second"}));
        QCOMPARE(telnet.take("\n\xFF\xFFx\xFF\xFA\x18\n\xFF\xF0y\n"),
                 (std::vector<std::string>{"third", "\xFFxy"}));
        QCOMPARE(telnet.pending(), std::string_view());

        // The prompt waits without a line end.
        QVERIFY(telnet.take("login: ").empty());
        QCOMPARE(telnet.pending(), std::string_view("login: "));
        // finish hands back the held text once and empties the buffer, so the second finish
        // returns nothing.
        QCOMPARE(telnet.finish(), std::optional<std::string>("login: "));
        QVERIFY(!telnet.finish());
    }

    void telnetLines_refusesEachOptionOnce()
    {
        TelnetLines telnet;
        // Replies are gathered during take and are not returned by it.
        telnet.take("\xFF\xFD\x18\xFF\xFB\x01\xFF\xFC\x03\xFF\xFD\x18");
        // DO TTYPE -> WONT TTYPE, WILL ECHO -> DONT ECHO; WONT needs no answer; a repeated
        // request is not answered again.
        QCOMPARE(telnet.takeReplies(), std::string("\xFF\xFC\x18\xFF\xFE\x01"));
        // takeReplies drains the gathered replies, so a second call with no new input is empty.
        QCOMPARE(telnet.takeReplies(), std::string());
    }

    void telnetLines_dropsAnOverlongLineWhole()
    {
        TelnetLines telnet;
        // The runaway text is longer than MaxLineLength, as this test relies on.
        const std::string runaway(10 * 1024, 'x');
        QVERIFY(telnet.take(runaway).empty());
        // The held text of an overlong line is thrown away, not kept as pending.
        QVERIFY(telnet.pending().empty());
        // The rest of the same runaway line, up to "tail" and its CR LF, is dropped with it, and
        // only the next line comes out.
        QCOMPARE(telnet.take(runaway + "tail\r\nnext\r\n"), std::vector<std::string>{"next"});
        const std::string longest(TelnetLines::MaxLineLength, 'y');
        // A line of exactly MaxLineLength bytes still passes.
        QCOMPARE(telnet.take(longest + "\n"), std::vector<std::string>{longest});
        telnet.take(runaway);
        // Text dropped for its length is not handed back by finish either.
        QVERIFY(!telnet.finish());
    }

    // "login: ", "Please enter your call: " and "Your Callsign >" count as a request for the
    // callsign. The same words without the colon do not, and neither does the chevron prompt of a
    // logged-in user, a password request or empty text.
    void asksForCallsign_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asks");
        QTest::newRow("login") << "login: " << true;
        QTest::newRow("please enter your call") << "Please enter your call: " << true;
        QTest::newRow("callsign with a chevron") << "Your Callsign >" << true;
        QTest::newRow("call without its colon") << "Please enter your call" << false;
        QTest::newRow("prompt of a logged-in user") << "F4ABC de GB7DJK 1234Z dxspider >" << false;
        QTest::newRow("password") << "password: " << false;
        QTest::newRow("empty") << "" << false;
    }

    void asksForCallsign()
    {
        QFETCH(QString, text);
        QTEST(cluster::asksForCallsign(text.toStdString()), "asks");
    }

    // text() gives host:port, blanks trimmed, with IPv6 in brackets. The rows refuse bare IPv6, a
    // missing or empty port, port 0, port 65536, a port that is not a number, an empty host and a
    // blank inside the host.
    void clusterAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parsed");
        QTest::newRow("name and port") << "dxc.example.org:7300"
                                       << "dxc.example.org:7300";
        QTest::newRow("blanks around") << "  127.0.0.1:23 "
                                       << "127.0.0.1:23";
        QTest::newRow("IPv6 in brackets") << "[::1]:8000"
                                          << "[::1]:8000";
        QTest::newRow("IPv6 bare") << "::1:8000"
                                   << "";
        QTest::newRow("no port") << "dxc.example.org"
                                 << "";
        QTest::newRow("empty port") << "dxc.example.org:"
                                    << "";
        QTest::newRow("port zero") << "dxc.example.org:0"
                                   << "";
        QTest::newRow("port too high") << "dxc.example.org:65536"
                                       << "";
        QTest::newRow("port not a number") << "dxc.example.org:telnet"
                                           << "";
        QTest::newRow("no host") << ":7300"
                                 << "";
        QTest::newRow("blank inside") << "dxc example:7300"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void clusterAddress()
    {
        QFETCH(QString, text);
        const auto address = ClusterAddress::parse(text.toStdString());
        // A failed parse shows as the empty string that the refused rows expect.
        QTEST(QString::fromStdString(address ? address->text() : ""), "parsed");
    }

    void spotList_keepsTheNewestOfEachKind()
    {
        // Capacity 2 here applies to each kind of spot, award and other, as the trace below shows.
        SpotList list(2);
        long long now = 0;
        // Each spot gets the next value of a strictly rising counter as its third argument. After
        // each append, the row rowBeyondCapacity names, if any, is removed. For example, C3 is the
        // third spot with no reference, so B2, the oldest of that kind, is removed.
        const auto add = [&](const Spot& spot) {
            list.append(spot, SpotMark::None, ++now);
            if (const auto beyond = list.rowBeyondCapacity())
                list.remove(*beyond);
        };
        for (const Spot& spot : {spotOf("A1", "FFF-0001"), spotOf("B2"), spotOf("C3"),
                                 spotOf("D4", "FFF-0002"), spotOf("E5")})
            add(spot);
        // The other spots keep their newest two; the rarer award spots all stay.
        QCOMPARE(callsignsOf(list), (QStringList{"A1", "C3", "D4", "E5"}));

        // A third award spot pushes out the oldest award spot, not another.
        list.append(spotOf("F6", "FFF-0003"), SpotMark::None, ++now);
        // F6 makes three award spots, so rowBeyondCapacity names row 0, which holds A1, the oldest
        // of them; the test then removes it by hand.
        QCOMPARE(list.rowBeyondCapacity(), std::optional<std::size_t>(0));
        list.remove(0);
        QCOMPARE(callsignsOf(list), (QStringList{"C3", "D4", "E5", "F6"}));
        // Rows found by their activation after a removal moved them.
        QCOMPARE(list.rowOf(spotOf("F6", "FFF-0003")), std::optional<std::size_t>(3));
        QCOMPARE(list.rowOf(spotOf("A1", "FFF-0001")), std::nullopt);
    }

    // The log holds FFF-0025, IFF-7 with a short number, ONFF-0012 under a different tag, and a
    // short line. The test only checks that LoggedSites and the log search agree for each
    // reference asked, including short numbers given in either place.
    void loggedSites_agreeWithTheLogSearch_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::newRow("as logged") << "FFF-0025";
        QTest::newRow("short number in the log") << "IFF-0007";
        QTest::newRow("short number asked") << "ONFF-12";
        QTest::newRow("other prefix") << "DLFF-0025";
        QTest::newRow("other number") << "FFF-0026";
        QTest::newRow("prefix only") << "FFF";
        QTest::newRow("empty") << "";
    }

    void loggedSites_agreeWithTheLogSearch()
    {
        QFETCH(QString, reference);
        QTemporaryDir dir;
        const test::LogLineBuilder contact =
            test::LogLineBuilder().callsign("F5XYZ").date("01/02/16").time("10:00");
        const LogFile log(dir.path().toStdString(), "F4ABC");
        test::writeLines(log.path(), {contact.reference("FFF-0025"), contact.reference("IFF-7"),
                                      contact.tag("ZUZ ").reference("ONFF-0012"), "short line"});
        LoggedSites sites;
        const auto lines = *log.readLines();
        for (const auto& line : lines)
            sites.addLogLine(line);

        const std::string asked = reference.toStdString();
        // A contact counts as found when FindContactedSite returns a date.
        const bool inLog = log.FindContactedSite(asked).date.has_value();
        // An empty reference must never be contained, whatever the log search says about it.
        QCOMPARE(sites.contains(asked), inLog && !asked.empty());
    }

    void spotReader_namesTheSiteAndFollowsANewList()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        // The header takes the first two lines, and FFF-0025 appears twice. The expected names
        // below come from the first of the two rows, so "Second" must never be shown.
        const auto writeSites = [&](const std::string& name) {
            test::writeLines(SiteList(folder).path(),
                             {"Rev 001 01/01/16;;;", "reference;status;name;program",
                              "FFF-0025;active;" + name + ";FFF", "FFF-0025;active;Second;FFF"});
        };
        SpotReader reader(folder);
        const std::string line = "DX de F4ABC: 14250.0 F5XYZ FFF-25 1234Z";
        // No list yet: the spot comes without a name.
        QCOMPARE(reader.read(line).value().siteName, std::string());

        writeSites("For\xEAt de Broc\xE9liande");
        // The file's 8-bit bytes come back as UTF-8, and FFF-25 in the spot matches FFF-0025 in
        // the list.
        QCOMPARE(reader.read(line).value().siteName, std::string("Forêt de Brocéliande"));
        QCOMPARE(reader.read("DX de F4ABC: 14250.0 F5XYZ FFF-0026 1234Z").value().siteName,
                 std::string());

        // A new download of the list counts at the next spot.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        writeSites("Marais de la Vilaine");
        QCOMPARE(reader.read(line).value().siteName, std::string("Marais de la Vilaine"));
        // A line that is not a spot gives an empty optional.
        QVERIFY(!reader.read("not a spot"));
    }
};

// Runs every slot under a QCoreApplication. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(SpotReadingTest)
#include "tst_spot_reading.moc"
