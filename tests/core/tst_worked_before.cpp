// The log's earlier contacts by station and by site, as the worked-before panel shows
// them: which lines are found, in which order, and the texts of the panel.

#include "core/common/FixedColumns.h"
#include "core/log/DateTimeKey.h"
#include "core/log/LogLines.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/log/WorkedBefore.h"
#include "core/log/WorkedBeforeText.h"
#include "support/LogLineBuilder.h"

#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace zuz;

// Lets Language be a column of the data-driven neverWorked test.
Q_DECLARE_METATYPE(zuz::Language)

namespace {

// Holds the fields common to the sample contacts. Each line below sets callsign, reference and
// date on top of them, and sometimes band or mode.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().time("10:15").mode("SSB").band("14 Mhz").reports("59", "59");

// Dates on both sides of the century pivot of the log's sort (50): in text order they
// would come out wrong.
const LogLines Log(std::vector<std::string>{
    Contact.callsign("F5XYZ").reference("FFF-0025").date("02/02/50"),            // 1950
    Contact.callsign("F5XYZ/P").reference("FFF-25").date("01/01/99").mode("CW"), // 1999
    Contact.callsign("F5XYZ").reference("IFF-0001").date("03/03/49"),            // 2049
    Contact.callsign("EA8/F5XYZ").reference("FFF-0100").date("15/06/05").band("7.0 Mhz"),
    Contact.callsign("F1AAA").reference("FFF-0025").date("15/06/05").band("2M").mode("FM"),
    // The same minute as the line before the last: the later line comes first.
    Contact.callsign("F5XYZ").reference("FFF-0100").date("15/06/05").band("7.0 Mhz"),
    Contact.callsign("F5XYZ").reference("FFF-0025").date("  /  /  ").time("     "),
    "F5XYZ", // a line cut short: blank beyond its end
});

// Each contact as "date reference callsign", to compare lists at a glance.
QStringList shown(const std::vector<EarlierContact>& contacts)
{
    QStringList lines;
    for (const EarlierContact& c : contacts)
        lines << QString::fromStdString(c.date + ' ' + c.reference + ' ' + c.callsign);
    return lines;
}

} // namespace

class WorkedBeforeTest : public QObject {
    Q_OBJECT

private slots:
    // Every form of F5XYZ (portable, abroad, mobile, lower case, blanks around it) reduces to the
    // same station and finds all its lines, newest first. 49 reads as 2049 and 50 as 1950, so the
    // order runs 2049, 2005, 1999, 1950. F5XY is only a prefix and finds nothing, as does an empty
    // callsign.
    void contactsOfAStation_data()
    {
        QTest::addColumn<QString>("callsign");
        QTest::addColumn<QStringList>("contacts");
        const QStringList f5xyz = {"03/03/49 IFF-0001 F5XYZ", "15/06/05 FFF-0100 F5XYZ",
                                   "15/06/05 FFF-0100 EA8/F5XYZ", "01/01/99 FFF-0025 F5XYZ/P",
                                   "02/02/50 FFF-0025 F5XYZ",
                                   // Undated lines last, the later line first.
                                   "  F5XYZ", "/  / FFF-0025 F5XYZ"};
        QTest::newRow("as logged") << "F5XYZ" << f5xyz;
        QTest::newRow("portable") << "F5XYZ/P" << f5xyz;
        QTest::newRow("abroad and mobile, small letters") << "dl/f5xyz/m" << f5xyz;
        QTest::newRow("with blanks around") << " F5XYZ " << f5xyz;
        QTest::newRow("another station") << "F1AAA" << QStringList{"15/06/05 FFF-0025 F1AAA"};
        QTest::newRow("a shorter callsign is another station") << "F5XY" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void contactsOfAStation()
    {
        QFETCH(QString, callsign);
        QFETCH(QStringList, contacts);
        QCOMPARE(shown(WorkedBefore(Log).contactsOf(callsign.toStdString())), contacts);
    }

    // A site is matched by prefix and by number without leading zeros, so FFF-25 and FFF-0025 find
    // the same four lines. The line logged as FFF-25 is returned as FFF-0025. The prefix is
    // compared case by case, so fff-0025 finds nothing, and IFF-0025 is another site.
    void contactsAtASite_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("contacts");
        const QStringList fff25 = {"15/06/05 FFF-0025 F1AAA", "01/01/99 FFF-0025 F5XYZ/P",
                                   "02/02/50 FFF-0025 F5XYZ", "/  / FFF-0025 F5XYZ"};
        QTest::newRow("four digits") << "FFF-0025" << fff25;
        QTest::newRow("short number") << "FFF-25" << fff25;
        QTest::newRow("another prefix, same number") << "IFF-0025" << QStringList{};
        QTest::newRow("prefix in small letters") << "fff-0025" << QStringList{};
        QTest::newRow("another number") << "FFF-0026" << QStringList{};
    }

    void contactsAtASite()
    {
        QFETCH(QString, reference);
        QFETCH(QStringList, contacts);
        QCOMPARE(shown(WorkedBefore(Log).contactsAt(reference.toStdString())), contacts);
    }

    void emptyLog_findsNothing()
    {
        // An index built from an empty log and a default-constructed one both answer every look-up
        // with nothing.
        const WorkedBefore empty{LogLines()};
        QVERIFY(empty.contactsOf("F5XYZ").empty());
        QVERIFY(empty.contactsAt("FFF-0025").empty());
        QVERIFY(WorkedBefore().contactsOf("F5XYZ").empty());
    }

    // Built again in the memory of a larger index, it knows only the new log.
    void rebuilt_knowsOnlyTheNewLog()
    {
        WorkedBefore index(Log);
        // rebuild discards everything known before: F1AAA and FFF-0025, both in the earlier log,
        // are gone. Rebuilding from an empty log then leaves no contacts at all.
        index.rebuild(LogLines(std::vector<std::string>{
            Contact.callsign("F5XYZ").reference("IFF-0001").date("01/01/20")}));
        QCOMPARE(shown(index.contactsOf("F5XYZ")), QStringList{"01/01/20 IFF-0001 F5XYZ"});
        QVERIFY(index.contactsAt("FFF-0025").empty());
        QVERIFY(index.contactsOf("F1AAA").empty());
        index.rebuild(LogLines());
        QVERIFY(index.contactsOf("F5XYZ").empty());
    }

    // On a log of thousands of lines, where keys share slots of the tables, every look-up
    // gives what a plain search of the lines gives, in the same order.
    void largeLog_agreesWithAPlainSearch()
    {
        std::vector<std::string> lines;
        // The 7 digits and 23 letters give 161 stations, and every fifth line is portable. The
        // prefix follows i % 3 and zero-padding follows i % 2, so one site appears both padded and
        // unpadded. The year is i % 100, so dates fall on both sides of the century pivot. Days
        // stay within 1 to 28, so every date is valid.
        for (int i = 0; i < 5000; ++i) {
            const std::string callsign = "F" + std::to_string(i % 7) + "AB" +
                                         std::string(1, char('A' + i % 23)) +
                                         (i % 5 == 0 ? "/P" : "");
            const std::string number = std::to_string(1 + i % 301);
            const std::string reference =
                (i % 3 ? "FFF-" : "IFF-") +
                (i % 2 ? number : std::string(4 - number.size(), '0') + number);
            char date[9];
            std::snprintf(date, sizeof date, "%02d/%02d/%02d", 1 + i % 28, 1 + i % 12, i % 100);
            lines.push_back(Contact.callsign(callsign).reference(reference).date(date));
        }
        const WorkedBefore index{LogLines(lines)};
        // This is the reference result. Lines are taken from last to first, then stable-sorted
        // newest first by dateTimeKey with the sort pivot, so among lines of equal time the later
        // line stays ahead. The key is dereferenced because every generated date and time is
        // valid. Each line is shown with its reference normalised and its blanks trimmed, as the
        // index returns them.
        const auto plainSearch = [&](const auto& matches) {
            std::vector<std::size_t> found;
            for (std::size_t i = lines.size(); i-- > 0;)
                if (matches(QsoRecord::fromLine(lines[i])))
                    found.push_back(i);
            const auto when = [&](std::size_t i) {
                const QsoRecord r = QsoRecord::fromLine(lines[i]);
                return *dateTimeKey(r.date, r.time, CenturyPivot::Sort);
            };
            std::stable_sort(found.begin(), found.end(),
                             [&](std::size_t a, std::size_t b) { return when(a) > when(b); });
            QStringList shownLines;
            for (const std::size_t i : found) {
                const QsoRecord r = QsoRecord::fromLine(lines[i]);
                shownLines << QString::fromStdString(
                    r.date + ' ' + Reference::NormaliseReference(columns::trimBlanks(r.reference)) +
                    ' ' + std::string(columns::trimBlanks(r.callsign)));
            }
            return shownLines;
        };
        // All 161 stations are asked for, then site numbers 1, 8 and so on up to 295. Each site is
        // asked in its unpadded FFF form, which must also find the padded lines.
        for (int n = 0; n < 7 * 23; ++n) {
            const std::string station = "F" + std::to_string(n % 7) + "AB" + char('A' + n % 23);
            QCOMPARE(shown(index.contactsOf(station)), plainSearch([&](const QsoRecord& r) {
                         return WorkedBefore::stationOf(columns::trimBlanks(r.callsign)) == station;
                     }));
        }
        for (int n = 1; n <= 301; n += 7) {
            const std::string reference = "FFF-" + std::to_string(n);
            QCOMPARE(shown(index.contactsAt(reference)), plainSearch([&](const QsoRecord& r) {
                         return Reference::sameSite(columns::trimBlanks(r.reference), reference);
                     }));
        }
    }

    // The bands in the order of the band list, a label typed by hand after them; on each,
    // the modes in the order of the mode list.
    void bandsAndModesOfASite()
    {
        const WorkedBefore index(LogLines(std::vector<std::string>{
            Contact.callsign("F1AAA").reference("FFF-0025").date("01/01/16").band("2M"),
            Contact.callsign("F1BBB").reference("FFF-0025").date("02/01/16").mode("CW"),
            Contact.callsign("F1CCC").reference("FFF-0025").date("03/01/16").band("7.0 Mhz"),
            Contact.callsign("F1DDD").reference("FFF-0025").date("04/01/16"),
            Contact.callsign("F1EEE").reference("IFF-0001").date("05/01/16").band("50 Mhz"),
        }));
        // Newest first, contactsAt gives 14 Mhz, 7.0 Mhz, 14 Mhz and then 2M. The result follows
        // the band list instead, merges the two 14 Mhz contacts into one entry, and leaves out the
        // 50 Mhz contact, which is at IFF-0001.
        const std::vector<WorkedBand> expected = {
            {"7.0 Mhz", {"SSB"}}, {"14 Mhz", {"SSB", "CW"}}, {"2M", {"SSB"}}};
        const auto bands = WorkedBefore::bandsAndModes(index.contactsAt("FFF-0025"));
        QVERIFY(bands == expected);
        QCOMPARE(WorkedBeforeText::bandsAndModes(bands, Language::Francais),
                 std::string("Bandes et modes : 7.0 Mhz (SSB), 14 Mhz (SSB, CW), 2M (SSB)"));
        // No contacts give no bands, and the text for no bands is an empty string rather than a
        // bare heading.
        QVERIFY(WorkedBefore::bandsAndModes({}).empty());
        QCOMPARE(WorkedBeforeText::bandsAndModes({}, Language::Anglais), std::string());
    }

    // A part holding a digit wins over a prefix or suffix without one. Among parts that each hold
    // a digit, as in W1AW/KH6 and F5XYZ/1, the longer one wins. With no digit anywhere, TEST/P
    // still gives TEST, and a lone slash gives an empty station.
    void stationOfACallsign_data()
    {
        QTest::addColumn<QString>("callsign");
        QTest::addColumn<QString>("station");
        QTest::newRow("alone") << "F5XYZ"
                               << "F5XYZ";
        QTest::newRow("portable") << "F5XYZ/P"
                                  << "F5XYZ";
        QTest::newRow("country before") << "EA8/F5XYZ"
                                        << "F5XYZ";
        QTest::newRow("both") << "F/G4ABC/M"
                              << "G4ABC";
        QTest::newRow("longer part first") << "W1AW/KH6"
                                           << "W1AW";
        QTest::newRow("digit after") << "F5XYZ/1"
                                     << "F5XYZ";
        QTest::newRow("no digit anywhere") << "TEST/P"
                                           << "TEST";
        QTest::newRow("slash alone") << "/"
                                     << "";
    }

    void stationOfACallsign()
    {
        QFETCH(QString, callsign);
        QFETCH(QString, station);
        // The result is copied into a std::string within the same expression, while the temporary
        // made by toStdString still exists.
        QCOMPARE(
            QString::fromStdString(std::string(WorkedBefore::stationOf(callsign.toStdString()))),
            station);
    }

    // Lines in columns of the log's widths; the callsign shown only when it is another
    // form than the one typed; bytes of the log read as Windows-1252.
    void panelTexts()
    {
        // The fields are callsign, reference, date, time, band and mode, as the expected texts
        // show. The time appears in neither panel line.
        const EarlierContact portable{"F5XYZ/P", "FFF-0025", "01/01/99", "10:15", "14 Mhz", "CW"};
        // The reference is padded to its column, so blanks follow FFF-0025 up to the band. When
        // the typed form is F5XYZ rather than F5XYZ/P, the logged form is added at the end of the
        // line.
        QCOMPARE(WorkedBeforeText::stationLine(portable, "F5XYZ/P"),
                 std::string("01/01/99 FFF-0025   14 Mhz  CW"));
        QCOMPARE(WorkedBeforeText::stationLine(portable, "F5XYZ"),
                 std::string("01/01/99 FFF-0025   14 Mhz  CW  F5XYZ/P"));
        QCOMPARE(WorkedBeforeText::siteLine(portable),
                 std::string("01/01/99 F5XYZ/P      14 Mhz  CW"));
        // title joins the callsign and the count with two blanks. With 2 contacts, the Italian
        // text is just the number followed by QSO.
        QCOMPARE(WorkedBeforeText::title("F\xC9XYZ", 2, Language::Italien),
                 std::string("F\u00C9XYZ  2 QSO"));
    }

    // A count of 0 replaces the number with each language's words for never worked, after the same
    // two blanks.
    void neverWorked_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("Francais") << Language::Francais << "FFF-0025  jamais contacté";
        QTest::newRow("Italien") << Language::Italien << "FFF-0025  mai collegato";
        QTest::newRow("Anglais") << Language::Anglais << "FFF-0025  not worked before";
    }

    void neverWorked()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QCOMPARE(QString::fromStdString(WorkedBeforeText::title("FFF-0025", 0, language)), title);
    }
};

// No application object is created for these tests.
QTEST_APPLESS_MAIN(WorkedBeforeTest)
#include "tst_worked_before.moc"
