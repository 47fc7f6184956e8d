// The sort of the log: chronological order with the century pivot 50, the order within a
// minute, the lines rewritten as the list shows them, undated lines kept, and the file
// replaced whole through its temporary file.

#include "core/log/LogFile.h"
#include "core/log/LogSort.h"
#include "core/log/QsoRecord.h"
#include "support/FileFaults.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;
using Lines = std::vector<std::string>;

namespace {

// Every test line starts from these values and changes only what it checks. Contact is const, so
// each chain such as Contact.callsign("F1AAA").date("01/01/16") starts again from reference
// FFF-0025 and time 12:00, and lines in one row differ only where the row says.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .reference("FFF-0025")
                                         .time("12:00")
                                         .mode("SSB")
                                         .band("14 Mhz")
                                         .reports("59", "57")
                                         .siteName("MARAIS DE LA VILAINE");

// Reads one field through QsoRecord::field and drops its padding blanks, so a field compares by
// its text alone, whatever its width.
QString trimmedField(const std::string& line, QsoRecord::Column column)
{
    return QString::fromStdString(QsoRecord::field(line, column)).trimmed();
}

// The callsign, reference and date of each line, to compare orders at a glance.
QStringList summaries(const Lines& lines)
{
    // Builds one entry per line in output order, such as "F3CCC FFF-0025 15/06/50". The date is
    // shown as it stands in the line, so an undated line such as "1/1/2016" stays recognisable in
    // a failure message.
    QStringList shown;
    for (const auto& line : lines) {
        shown << trimmedField(line, QsoRecord::Callsign) + ' ' +
                     trimmedField(line, QsoRecord::ReferenceField) + ' ' +
                     trimmedField(line, QsoRecord::Date);
    }
    return shown;
}

// A log line of 127 columns with each value at its 1-based column, blanks elsewhere.
std::string placed(std::initializer_list<std::pair<std::size_t, std::string>> values)
{
    // Starts from LineWidth blanks and overwrites value.size() characters from index column - 1.
    // {1, "F1AAA"} fills indices 0 to 4 and {124, "x*x*"} fills 123 to 126, the last four. Values
    // that fit leave the width unchanged, and a later value overwrites an earlier one where they
    // overlap.
    std::string line(QsoRecord::LineWidth, ' ');
    for (const auto& [column, value] : values)
        line.replace(column - 1, value.size(), value);
    return line;
}

} // namespace

// Checks LogSort::sortedLines on plain line lists and LogSort::SortLog on a log file in a
// temporary folder. Qt Test pairs each slot with the _data slot of the same name for its rows.
class LogSortTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives lines in file order and the summaries expected after sorting. Every line
    // keeps time 12:00 unless the row sets one.
    void order_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QStringList>("expected");

        // Dates are day/month/two-digit year: 50 to 99 read as 1950 to 1999 and 00 to 49 as 2000
        // to 2049. So 15/06/50 (1950) comes first, and 14/06/49 (2049) comes last, after 01/01/00
        // (2000).
        QTest::newRow("years 50 to 99 are the 1900s")
            << Lines{Contact.callsign("F1AAA").date("31/12/99"),
                     Contact.callsign("F2BBB").date("01/01/00"),
                     Contact.callsign("F3CCC").date("15/06/50"),
                     Contact.callsign("F4DDD").date("14/06/49")}
            << QStringList{"F3CCC FFF-0025 15/06/50", "F1AAA FFF-0025 31/12/99",
                           "F2BBB FFF-0025 01/01/00", "F4DDD FFF-0025 14/06/49"};
        // 02/01/16 is 2 January and 01/02/16 is 1 February, so both January lines come first, and
        // between them 07:59 precedes 08:00. F2BBB's earlier time of 07:00 does not move it ahead
        // of an earlier date.
        QTest::newRow("month before day, then time")
            << Lines{Contact.callsign("F1AAA").date("02/01/16").time("08:00"),
                     Contact.callsign("F2BBB").date("01/02/16").time("07:00"),
                     Contact.callsign("F3CCC").date("02/01/16").time("07:59")}
            << QStringList{"F3CCC FFF-0025 02/01/16", "F1AAA FFF-0025 02/01/16",
                           "F2BBB FFF-0025 01/02/16"};
        // All three share date and time. Compared without case, D < E < F puts dl1abc first,
        // whereas plain character codes would put the lower-case line last.
        QTest::newRow("same minute by callsign, letter case ignored")
            << Lines{Contact.callsign("F5XYZ").date("01/01/16"),
                     Contact.callsign("dl1abc").date("01/01/16"),
                     Contact.callsign("EA3ZZZ").date("01/01/16")}
            << QStringList{"dl1abc FFF-0025 01/01/16", "EA3ZZZ FFF-0025 01/01/16",
                           "F5XYZ FFF-0025 01/01/16"};
        // After the common F4AB, F4AB1 has '1' where the others have 'C'. F4ABC, F4ABC/P and
        // F4ABCD then differ at the sixth character as blank, '/' and 'D', which is the order of
        // those characters' codes when the callsign field is padded with blanks.
        QTest::newRow("blank, slash and digits before letters")
            << Lines{Contact.callsign("F4ABCD").date("01/01/16"),
                     Contact.callsign("F4ABC/P").date("01/01/16"),
                     Contact.callsign("F4ABC").date("01/01/16"),
                     Contact.callsign("F4AB1").date("01/01/16")}
            << QStringList{"F4AB1 FFF-0025 01/01/16", "F4ABC FFF-0025 01/01/16",
                           "F4ABC/P FFF-0025 01/01/16", "F4ABCD FFF-0025 01/01/16"};
        // As written, "FFF-25" would sort after "FFF-0100", since '2' comes after '0'. Its
        // expected first place and its summary FFF-0025 show that both the comparison and the
        // output use the normalised reference.
        QTest::newRow("same callsign and minute by reference")
            << Lines{Contact.callsign("F1AAA").date("01/01/16").reference("FFF-0100"),
                     Contact.callsign("F1AAA").date("01/01/16").reference("FFF-25")}
            << QStringList{"F1AAA FFF-0025 01/01/16", "F1AAA FFF-0100 01/01/16"};
        // 1/1/2016 is not in the two-digit form and F3CCC's time is blank, so both lines count as
        // undated. They follow the dated lines with F1AAA still before F3CCC as in the input, and
        // their dates are shown untouched.
        QTest::newRow("undated lines last, in their order")
            << Lines{Contact.callsign("F1AAA").date("1/1/2016"),
                     Contact.callsign("F2BBB").date("02/01/16"),
                     Contact.callsign("F3CCC").date("01/01/16").time("  :  "),
                     Contact.callsign("F4DDD").date("01/01/16")}
            << QStringList{"F4DDD FFF-0025 01/01/16", "F2BBB FFF-0025 02/01/16",
                           "F1AAA FFF-0025 1/1/2016", "F3CCC FFF-0025 01/01/16"};
        // An empty list gives an empty result.
        QTest::newRow("empty log") << Lines{} << QStringList{};
    }

    // Compares callsign, reference and date only; the tests below check the layout of the
    // rewritten lines.
    void order()
    {
        QFETCH(Lines, lines);
        QFETCH(QStringList, expected);
        QCOMPARE(summaries(LogSort::sortedLines(lines)), expected);
    }

    // Sets fields the rewrite must handle: a repeat mark, a site name and a mode with leading
    // blanks, and the QSL sent flag.
    void sortedLines_areWrittenAsTheListShowsThem()
    {
        QsoRecord entered = QsoRecord::fromLine(
            Contact.callsign("F5XYZ/P").date("12/03/16").time("18:34").reference("FFF-25").line());
        entered.repeatMark = '*';
        entered.siteName = "   ETANG DE THAU";
        entered.mode = " CW";
        entered.qslSent = '*';
        // Passed as a one-element list, so only the rewriting of a line is at stake, not its
        // order.
        const Lines sorted = LogSort::sortedLines({entered.toLine()});

        QCOMPARE(sorted.size(), std::size_t(1));
        const std::string& line = sorted.front();
        QCOMPARE(line.size(), QsoRecord::LineWidth);
        // The callsign is padded to column 12, the tag " ZUZ " fills columns 13 to 17, and FFF-25
        // is normalised to FFF-0025. Index 27, where the record had its repeat mark '*', is now a
        // blank.
        QCOMPARE(line.substr(0, 28), std::string("F5XYZ/P      ZUZ FFF-0025   "));
        // From index 28 come the date and the time, then the mode " CW" written as "CW " with its
        // leading blank gone, then the band and both reports, each followed by blanks.
        QCOMPARE(line.substr(28, 35), std::string("12/03/16 18:34 CW  14 Mhz  59  57  "));
        QCOMPARE(trimmedField(line, QsoRecord::SiteName), QStringLiteral("ETANG DE THAU"));
        // The last four characters hold the QSL flags at indices 124 and 126. Received stays blank
        // because Contact never sets it, and sent keeps its '*'.
        QCOMPARE(line.substr(123), std::string("   *"));
    }

    // Lines of any shape are rewritten field by field: nothing of one field leaks into
    // another, and nothing outside the fields survives.
    void sortedLines_rewriteLinesOfAnyShape_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<std::string>("expected");
        // The expected rewrite shared by the first row: every field at its column with no padding
        // or stray marks, and the tag " ZUZ " from column 13.
        const std::string written = placed({{1, "F1AAA"},
                                            {13, " ZUZ "},
                                            {18, "FFF-0025"},
                                            {29, "01/02/16"},
                                            {38, "09:05"},
                                            {44, "SSB"},
                                            {48, "14 Mh"},
                                            {56, "59"},
                                            {60, "57"},
                                            {64, "ETANG"}});
        // Blanks before the callsign, reference, band and report are dropped. "01-02-16" and
        // "09h05" come back as "01/02/16" and "09:05", and the tag is added although the input had
        // none.
        QTest::newRow("blanks before fields, other separators") << placed({{1, "  F1AAA"},
                                                                           {18, " FFF-0025"},
                                                                           {29, "01-02-16"},
                                                                           {38, "09h05"},
                                                                           {44, "SSB"},
                                                                           {48, "  14 Mh"},
                                                                           {56, " 59"},
                                                                           {60, "57"},
                                                                           {64, "ETANG"}})
                                                                << written;
        // Every 'x' between fields, the '*' in column 28 and "EXTRA" past column 127 are dropped.
        // Of "x*x*" in columns 124 to 127, only the two flags at 125 and 127 remain, and "xZUZx"
        // becomes " ZUZ ".
        QTest::newRow("marks between fields, text after column 127") << placed({{1, "F1AAA"},
                                                                                {13, "xZUZx"},
                                                                                {18, "FFF-0025"},
                                                                                {28, "*"},
                                                                                {29, "01/02/16"},
                                                                                {37, "x09:05x"},
                                                                                {44, "SSBx14 Mhz"},
                                                                                {55, "x59 x57 x"},
                                                                                {64, "ETANG"},
                                                                                {124, "x*x*"}}) +
                                                                            "EXTRA"
                                                                     << placed({{1, "F1AAA"},
                                                                                {13, " ZUZ "},
                                                                                {18, "FFF-0025"},
                                                                                {29, "01/02/16"},
                                                                                {38, "09:05"},
                                                                                {44, "SSB"},
                                                                                {48, "14 Mhz"},
                                                                                {56, "59"},
                                                                                {60, "57"},
                                                                                {64, "ETANG"},
                                                                                {125, "*"},
                                                                                {127, "*"}});
        // A 42-character line: "FFF-1" becomes "FFF-0001" and every column after the time is
        // written as blanks, giving a full-width line.
        QTest::newRow("line ending after the time")
            << std::string("F1AAA            FFF-1      01/02/16 09:05")
            << placed({{1, "F1AAA"},
                       {13, " ZUZ "},
                       {18, "FFF-0001"},
                       {29, "01/02/16"},
                       {38, "09:05"}});
    }

    void sortedLines_rewriteLinesOfAnyShape()
    {
        QFETCH(std::string, line);
        QFETCH(std::string, expected);
        // Compares whole lines, trailing blanks included.
        QCOMPARE(LogSort::sortedLines({line}), Lines{expected});
    }

    // With no date in its date columns, the line comes back byte for byte: still 30 characters,
    // with "FFF-25" unnormalised and its '*' where it stood.
    void sortedLines_keepUndatedLinesExactly()
    {
        const std::string undated = "F1AAA        FFF-25    *1/1/16";
        QCOMPARE(LogSort::sortedLines({undated}), Lines{undated});
    }

    // The first pass gives F1AAA (1999), then F2BBB and F4DDD (2000, same minute, ordered by
    // callsign), then the undated xx/01/16 line. The second pass must find the rewritten lines
    // already in order and rewrite each one to itself.
    void sortingTwice_changesNothing()
    {
        const Lines once = LogSort::sortedLines({Contact.callsign("F2BBB").date("01/01/00"),
                                                 Contact.callsign("F1AAA").date("31/12/99"),
                                                 Contact.callsign("F3CCC").date("xx/01/16"),
                                                 Contact.callsign("F4DDD").date("01/01/00")});
        QCOMPARE(LogSort::sortedLines(once), once);
    }

    // SortLog must write exactly what sortedLines gives for the same lines, joined with CRLF.
    void SortLog_replacesTheFileAndLeavesNothingElse()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        // LogFile names the file after the callsign given here; the listing below shows it as
        // F4ABC_ZUZ.log.
        const LogFile log(folder, "F4ABC");
        const Lines lines{Contact.callsign("F2BBB").date("01/01/16"),
                          Contact.callsign("F1AAA").date("31/12/15")};
        test::writeLines(log.path(), lines);

        QCOMPARE(LogSort::SortLog(log).outcome, LogChange::Done);
        QCOMPARE(test::readBytes(log.path()), test::joinedWithCrLf(LogSort::sortedLines(lines)));
        // The log and its lock by their names on disk, which other running copies share.
        QCOMPARE(test::entriesOf(folder), (QStringList{"F4ABC_ZUZ.log", "F4ABC_ZUZ.log.lock"}));
    }

    void SortLog_leavesTheLogAsItWasWhenItCannotWrite()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        const LogFile log(folder, "F4ABC");
        test::writeLines(log.path(), {Contact.callsign("F2BBB").date("01/01/16"),
                                      Contact.callsign("F1AAA").date("31/12/15")});
        const QByteArray before = test::readBytes(log.path());
        // Set only after the test log is written. Each line holds its site name from column 64, so
        // it is at least 83 characters long, and the two-line log cannot be rewritten within 100
        // bytes.
        const test::FileSizeLimit diskFull(100);

        // Unwritable, and the bytes read before the limit are still there: the failed rewrite left
        // the log untouched.
        QCOMPARE(LogSort::SortLog(log).outcome, LogChange::Unwritable);
        QCOMPARE(test::readBytes(log.path()), before);
        // The log and its lock by their names on disk, which other running copies share.
        QCOMPARE(test::entriesOf(folder), (QStringList{"F4ABC_ZUZ.log", "F4ABC_ZUZ.log.lock"}));
    }

    void SortLog_leavesAMissingLogMissing()
    {
        QTemporaryDir dir;
        const LogFile log(dir.path().toStdString(), "F4ABC");
        // With no log file there is nothing to sort: the result is Done, and no empty file is
        // created.
        QCOMPARE(LogSort::SortLog(log).outcome, LogChange::Done);
        QVERIFY(!log.exists());
    }
};

// Runs the tests without a GUI application object. The .moc include serves the Q_OBJECT class
// declared in this .cpp.
QTEST_GUILESS_MAIN(LogSortTest)
#include "tst_log_sort.moc"
