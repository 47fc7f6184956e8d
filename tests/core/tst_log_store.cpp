// The log file: record and list-line layouts, references, and the routines that find,
// append, insert, replace and delete lines without ever losing one.

#include "core/log/ListHeaderTitles.h"
#include "core/log/ListLine.h"
#include "core/log/LogFile.h"
#include "core/log/LogLock.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/texts/FileErrorText.h"
#include "core/texts/Texts.h"
#include "support/FileFaults.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

using namespace zuz;
using Lines = std::vector<std::string>;
using Header = ListHeaderTitles::Header;

// Qt Test needs these types registered as metatypes to carry them in data columns through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(Header)
Q_DECLARE_METATYPE(TextId)
Q_DECLARE_METATYPE(Language)

namespace {

// The base of every line in this file; each test sets its own callsign, reference and date.
// qslReceived() puts the QSL received flag on each line, which the layout tests expect as '*'.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .time("12:00")
                                         .mode("SSB")
                                         .band("14 Mhz")
                                         .reports("59", "57")
                                         .siteName("MARAIS DE LA VILAINE")
                                         .qslReceived();

} // namespace

// Tests the log file routines on one log, for F4ABC, in a temporary folder that lives as long as
// the test object. init() removes that log before each test, so each test starts with no log on
// disk.
class LogStoreTest : public QObject {
    Q_OBJECT

private:
    // Created with the test object and removed with it, so every test function shares one folder.
    QTemporaryDir m_dir;
    std::filesystem::path folder() const { return m_dir.path().toStdString(); }
    // Makes a new LogFile on each call, always for callsign F4ABC in the same folder, so all the
    // helpers below reach one file path.
    LogFile log() const { return LogFile(folder(), "F4ABC"); }
    void writeLog(const Lines& lines) const { test::writeLines(log().path(), lines); }
    // Reads raw bytes, so line endings are compared as well as text.
    QByteArray logBytes() const { return test::readBytes(log().path()); }
    // A rewrite leaves nothing of its own beside the log.
    void onlyTheLogIsLeft() const
    {
        // QStringList::filter keeps the names containing ".tmp"; an empty list means no rewrite
        // left its temporary file behind.
        QCOMPARE(test::entriesOf(folder()).filter(".tmp"), QStringList{});
    }

private slots:
    // std::filesystem::remove returns false rather than failing when the file is absent, so this
    // also works before the first test.
    void init() { std::filesystem::remove(log().path()); }

    // A record line is 127 characters with fixed fields. The callsign starts at index 0, indices
    // 12 to 16 are blanks, and the reference starts at 17. The repeat mark is at 27, the date
    // starts at 28 and the time at 37, then come mode, band and reports. The site name starts at
    // 63, and the QSL flags sit at 124 (received) and 126 (sent).
    void recordLine_hasFixedColumns()
    {
        QsoRecord r = QsoRecord::fromLine(Contact.callsign("F5XYZ/P")
                                              .reference("FFF-0025")
                                              .date("12/03/16")
                                              .time("18:34")
                                              .line());
        r.repeatMark = '*';
        r.qslSent = '*';
        const std::string line = r.toLine();
        QCOMPARE(line.size(), std::size_t(127));
        QCOMPARE(line.substr(0, 27), std::string("F5XYZ/P          FFF-0025  "));
        QCOMPARE(line.substr(27, 36), std::string("*12/03/16 18:34 SSB 14 Mhz  59  57  "));
        QCOMPARE(line.substr(63, 20), std::string("MARAIS DE LA VILAINE"));
        QCOMPARE(line.substr(123), std::string(" * *"));

        // Over-long fields are cut to their columns: the line never changes width.
        r.callsign = "ABCDEFGHIJKLMNOP";
        r.siteName = std::string(70, 'S');
        QCOMPARE(r.toLine().size(), std::size_t(127));
        QCOMPARE(QsoRecord::fromLine(r.toLine()).callsign, std::string("ABCDEFGHIJKL"));

        // A short line reads its missing columns as blanks.
        const QsoRecord shortLine = QsoRecord::fromLine("F1AAA       ");
        QCOMPARE(shortLine.date, std::string(8, ' '));
        QCOMPARE(shortLine.qslSent, ' ');
    }

    // Normalisation pads the digits after the first dash to four and keeps five digits as they
    // are. It writes FFF-0000 when no digits follow. A reference with no dash, or with "FF-1"
    // after its first dash, comes back unchanged.
    void normalise_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("two digits") << "FFF-25"
                                    << "FFF-0025";
        QTest::newRow("three digits") << "FFF-025"
                                      << "FFF-0025";
        QTest::newRow("four digits") << "FFF-0025"
                                     << "FFF-0025";
        QTest::newRow("five digits kept") << "FFF-12345"
                                          << "FFF-12345";
        QTest::newRow("no number") << "FFF-"
                                   << "FFF-0000";
        QTest::newRow("no dash kept") << "FFF25"
                                      << "FFF25";
        QTest::newRow("split at first dash") << "ON-FF-1"
                                             << "ON-FF-1";
    }

    void normalise()
    {
        QFETCH(QString, written);
        QFETCH(QString, normalised);
        QCOMPARE(QString::fromStdString(Reference::NormaliseReference(written.toStdString())),
                 normalised);
    }

    // A list line starts with the number right-aligned in five columns and two blanks, then
    // callsign, tag, reference and the other fields with blank separators. tail is everything from
    // the date on for the full test line, ending with the received flag '*' and a blank sent flag.
    void listLine_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("expected");
        const std::string full =
            Contact.callsign("F5XYZ").reference("FFF-25").date("12/03/16").time("18:34");
        const QString tail = "12/03/16  18:34  SSB  14 Mhz   59   57   MARAIS DE LA VILAINE" +
                             QString(40, ' ') + "  *   ";
        // FFF-25 in the log line is shown as FFF-0025.
        QTest::newRow("first line, reference normalised")
            << 1 << QString::fromStdString(full) << "    1  F5XYZ         ZUZ FFF-0025   " + tail;
        QTest::newRow("line 9999") << 9999 << QString::fromStdString(full)
                                   << " 9999  F5XYZ         ZUZ FFF-0025   " + tail;
        // Six digits do not fit the five columns, so the number takes six and every later field
        // moves one column to the right.
        QTest::newRow("line 100000 widens the number")
            << 100000 << QString::fromStdString(full)
            << "100000  F5XYZ         ZUZ FFF-0025   " + tail;
        // Normalised, ABCDEFG-25 would be ABCDEFG-0025, 12 characters for a 10-column reference
        // field, so it is shown as written.
        QTest::newRow("too wide to normalise")
            << 3
            << QString::fromStdString(Contact.callsign("F5XYZ")
                                          .reference("ABCDEFG-25")
                                          .date("12/03/16")
                                          .time("18:34")
                                          .line())
            << "    3  F5XYZ         ZUZ ABCDEFG-25 " + tail;
        // Everything after the tag is blank: the 10-column reference, its separator and the
        // 8-column date, then every later field with its separators, summed field by field.
        QTest::newRow("short line")
            << 2 << "F1AAA       "
            << "    2  F1AAA         ZUZ " + QString(10 + 1 + 8, ' ') + "  " +
                   QString(5 + 2 + 3 + 2 + 7 + 2 + 3 + 2 + 3 + 2 + 60 + 2 + 1 + 2 + 1, ' ');
    }

    void listLine()
    {
        QFETCH(int, number);
        QFETCH(QString, logLine);
        QFETCH(QString, expected);
        // Builds the list line for this number from the raw log line.
        const std::string built = ListLine::build(std::size_t(number), logLine.toStdString());
        QCOMPARE(QString::fromStdString(built), expected);

        // Every reader finds the fields at their columns, whatever the number's width.
        const ListLine line(built);
        // ListLine reads the fields back from the built line, and each must equal what QsoRecord
        // reads from the log line. With the widened number 100000, the reader still finds every
        // field one column further on.
        QCOMPARE(line.number(), std::size_t(number));
        const QsoRecord record = QsoRecord::fromLine(logLine.toStdString());
        QCOMPARE(line.callsign(), record.callsign);
        QCOMPARE(line.date(), record.date);
        QCOMPARE(line.time(), record.time);
        QCOMPARE(line.mode(), record.mode);
        QCOMPARE(line.band(), record.band);
        QCOMPARE(line.rstSent(), record.rstSent);
        QCOMPARE(line.siteName(), record.siteName);
        QCOMPARE(line.qslReceived(), record.qslReceived);
        QCOMPARE(line.qslSent(), record.qslSent);
    }

    // Each row names a header, the caption it is split from and the language, and lists each title
    // with its 1-based column. For the main list these columns match the list line: Indicatif@8 is
    // where the callsign starts after "    1  ", Date@37 is where the date starts, and R@140 and
    // E@143 are the two QSL flags.
    void listHeaderTitles_data()
    {
        QTest::addColumn<Header>("header");
        QTest::addColumn<TextId>("caption");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("titles"); // title@column, separated by "|"
        const QString french = "N°@1|Indicatif@8|Référence@26|Date@37|QTR@47|Mode@54|Bande@59|"
                               "RstR@68|RstE@73|Nom du Site@78";
        const QString italian = "N°@1|Nominativo@8|Referenza@26|Data@37|QTR@47|Modo@54|Banda@59|"
                                "RstR@68|RstT@73|Nome del Sito@78";
        const QString english = "N°@1|Call sign@8|Reference@26|Date@37|QTR@47|Mode@54|Band@59|"
                                "RstR@68|RstS@73|Site name@78";
        // Adds one row, so each of the many rows fits on one line.
        const auto row = [](const char* name, Header header, TextId caption, Language language,
                            const QString& titles) {
            QTest::newRow(name) << header << caption << language << titles;
        };
        row("main list, French", Header::Fields, TextId::Label_Liste_WCA, Language::Francais,
            french);
        row("main list, Italian", Header::Fields, TextId::Label_Liste_WCA, Language::Italien,
            italian);
        row("main list, English", Header::Fields, TextId::Label_Liste_WCA, Language::Anglais,
            english);
        row("search, French", Header::Fields, TextId::Recherche_Indicatif_Label13,
            Language::Francais, french);
        row("search, Italian", Header::Fields, TextId::Recherche_Indicatif_Label13,
            Language::Italien, italian);
        row("search, English", Header::Fields, TextId::Recherche_Indicatif_Label13,
            Language::Anglais, english);
        row("QSL flags, French", Header::QslFlags, TextId::Recherche_Indicatif_Label1,
            Language::Francais, "R@140|E@143");
        row("QSL flags, English (one blank more)", Header::QslFlags,
            TextId::Recherche_Indicatif_Label1, Language::Anglais, "R@140|S@143");
        row("QSL", Header::Qsl, TextId::QslCaption, Language::Francais, "QSL@140");
        // The contacted-site lines: the reference before the callsign, the tag untitled.
        row("contacted sites, French", Header::SiteFields, TextId::Aff_Contacte_Label2,
            Language::Francais,
            "Reference@12|Indicatif@23|Date@37|QTR@47|Mode@54|Bande@59|RstR@68|RstE@73|"
            "Nom du Site@78");
        row("contacted sites, Italian", Header::SiteFields, TextId::Aff_Contacte_Label2,
            Language::Italien,
            "Reference@12|Nominativo@23|Data@37|QTR@47|Modo@54|Banda@59|RstR@68|RstE@73|"
            "Nome del Sito@78");
        row("contacted sites, English", Header::SiteFields, TextId::Aff_Contacte_Label2,
            Language::Anglais,
            "Reference@12|Call sign@23|Date@37|QTR@47|Mode@54|Band@59|RstR@68|RstE@73|"
            "Site name@78");
        row("contacted sites' QSL flags, French", Header::SiteQslFlags, TextId::Aff_Contacte_Label1,
            Language::Francais, "R@140|E@143");
        row("contacted sites' QSL flags, Italian", Header::SiteQslFlags,
            TextId::Aff_Contacte_Label1, Language::Italien, "R@140|T@143");
        row("contacted sites' QSL flags, English", Header::SiteQslFlags,
            TextId::Aff_Contacte_Label1, Language::Anglais, "R@140|S@143");
        row("contacted sites' QSL", Header::SiteQsl, TextId::QslCaption, Language::Francais,
            "QSL@140");
    }

    void listHeaderTitles()
    {
        QFETCH(Header, header);
        QFETCH(TextId, caption);
        QFETCH(Language, language);
        QFETCH(QString, titles);
        // Takes the caption's text in the given language and splits it into titles, each with its
        // column.
        const auto split = ListHeaderTitles::split(header, text(caption, language));
        QStringList shown;
        for (const auto& title : split)
            shown << QString::fromStdString(title.text) + u'@' + QString::number(title.column);
        // The check below takes lengths through QString, so it counts characters. "Référence" at
        // column 26 is 9 characters but 11 UTF-8 bytes: that gives 35 < 37 for Date, where a byte
        // count would give 37 and fail.
        QCOMPARE(shown.join(u'|'), titles);

        // No title reaches the column of the next one.
        for (std::size_t i = 0; i + 1 < split.size(); ++i)
            QVERIFY2(split[i].column + std::size_t(QString::fromStdString(split[i].text).size()) <
                         split[i + 1].column,
                     split[i].text.c_str());
    }

    // Read against four log lines in which FFF-0025 appears twice, as FFF-25 on 01/02/16 and as
    // FFF-0025 on 03/02/16. The expected date is the earlier one, which is also the first in the
    // file; an empty date means no match.
    void findContactedSite_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("date");
        QTest::newRow("short number is the same site") << "FFF-0025"
                                                       << "01/02/16";
        QTest::newRow("other number") << "FFF-0026"
                                      << "";
        QTest::newRow("other prefix, same number") << "IFF-0025"
                                                   << "";
        QTest::newRow("prefix case counts") << "fff-0025"
                                            << "";
        // The query DLFF-7 matches the stored DLFF-0007, so the query is normalised too.
        QTest::newRow("long form in the log") << "DLFF-7"
                                              << "05/02/16";
    }

    void findContactedSite()
    {
        QFETCH(QString, reference);
        QFETCH(QString, date);
        writeLog({Contact.callsign("F1AAA").reference("IFF-0001").date("31/01/16"),
                  Contact.callsign("F1AAA").reference("FFF-25").date("01/02/16"),
                  Contact.callsign("F1BBB").reference("FFF-0025").date("03/02/16"),
                  Contact.callsign("F1BBB").reference("DLFF-0007").date("05/02/16")});
        const auto found = log().FindContactedSite(reference.toStdString());
        QVERIFY(!found.logUnreadable);
        // value_or("") turns no match into the empty string of the data rows.
        QCOMPARE(QString::fromStdString(found.date.value_or("")), date);
    }

    void missingLog_readsEmptyAndAppendCreatesIt()
    {
        QVERIFY(!log().exists());
        // A missing log reads as zero lines, and the search neither flags it as unreadable nor
        // finds a date.
        QCOMPARE(log().readLines()->size(), std::size_t(0));
        QVERIFY(!log().FindContactedSite("FFF-0025").logUnreadable);
        QVERIFY(!log().FindContactedSite("FFF-0025").date);
        const std::string line = Contact.callsign("F1AAA").reference("FFF-0025").date("01/02/16");
        QCOMPARE(log().AppendLogLine(line).outcome, LogChange::Done);
        // The first append creates the file, whose bytes equal joinedWithCrLf of that one line.
        QCOMPARE(logBytes(), test::joinedWithCrLf({line}));
    }

    // The file ends without CRLF. The append must start a new line rather than join the second
    // contact onto the first, so reading gives two lines.
    void append_keepsALastLineWithoutLineEnd()
    {
        const std::string first = Contact.callsign("F1AAA").reference("FFF-0025").date("01/02/16");
        const std::string second = Contact.callsign("F1BBB").reference("FFF-0026").date("02/02/16");
        QFile file(QString::fromStdString(log().path().string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(first.data(), qint64(first.size()));
        file.close();
        QCOMPARE(log().AppendLogLine(second).outcome, LogChange::Done);
        QCOMPARE(*log().readLines(), Lines({first, second}));
    }

    void insertByDate_data()
    {
        QTest::addColumn<Lines>("before");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("expectedPlace");
        // Under the pivot these three lines fall in 2000, 2016 and 2049; each row gives the place
        // the new line should take among them.
        const Lines log2000s = {
            Contact.callsign("A").reference("FFF-0001").date("01/01/00"),
            Contact.callsign("B").reference("FFF-0002").date("15/06/16").time("10:00"),
            Contact.callsign("C").reference("FFF-0003").date("31/12/49")};
        // 51 is 1951, before 2000, so the new line takes place 0. 50 is 2050, after 2049, so it
        // goes to the end, place 3.
        QTest::newRow("year 51 is 1951") << log2000s << "01/01/51"
                                         << "00:00" << 0;
        QTest::newRow("year 50 is 2050") << log2000s << "31/12/50"
                                         << "00:00" << 3;
        QTest::newRow("between by month") << log2000s << "01/07/16"
                                          << "00:00" << 2;
        // On 15/06/16, 09:59 precedes B's 10:00, and a line equal to B in date and time also goes
        // before it, at place 1.
        QTest::newRow("by time within a day") << log2000s << "15/06/16"
                                              << "09:59" << 1;
        QTest::newRow("same date-time goes first") << log2000s << "15/06/16"
                                                   << "10:00" << 1;
        QTest::newRow("empty log") << Lines{} << "15/06/16"
                                   << "10:00" << 0;
        // The garbage line has no date and stays between its neighbours. 01/01/17 falls after the
        // 2016 line and the garbage line and before 2018, at place 2, while a new line with a
        // malformed date goes last.
        const Lines withMalformed = {Contact.callsign("A").reference("FFF-0001").date("01/01/16"),
                                     "GARBAGE LINE",
                                     Contact.callsign("C").reference("FFF-0003").date("01/01/18")};
        QTest::newRow("malformed line keeps its place") << withMalformed << "01/01/17"
                                                        << "00:00" << 2;
        QTest::newRow("malformed new line goes last") << withMalformed << "1/1/17"
                                                      << "00:00" << 3;
    }

    void insertByDate()
    {
        QFETCH(Lines, before);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(int, expectedPlace);
        writeLog(before);
        const std::string added = Contact.callsign("NEW")
                                      .reference("FFF-0099")
                                      .date(date.toStdString())
                                      .time(time.toStdString());
        // Done, and the file must hold the old lines with the new one inserted at expectedPlace
        // and nothing else moved.
        QCOMPARE(log().InsertLogLineByDate(added).outcome, LogChange::Done);
        Lines expected = before;
        expected.insert(expected.begin() + expectedPlace, added);
        QCOMPARE(logBytes(), test::joinedWithCrLf(expected));
        onlyTheLogIsLeft();
    }

    void replaceAndRemove_data()
    {
        // How many copies of the target line the log holds.
        QTest::addColumn<int>("copies");
        QTest::newRow("no equal line") << 0;
        QTest::newRow("one equal line") << 1;
        QTest::newRow("two equal lines") << 2;
    }

    void replaceAndRemove()
    {
        QFETCH(int, copies);
        const std::string other = Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16");
        const std::string target = Contact.callsign("F1BBB").reference("FFF-25").date("02/01/16");
        const std::string changed =
            Contact.callsign("F1BBB").reference("FFF-0026").date("02/01/16");
        // Builds {target × copies, other, other}. other appears twice so the test shows that
        // duplicates of a line not named are kept.
        Lines lines = {other};
        for (int i = 0; i < copies; ++i)
            lines.insert(lines.begin(), target);
        lines.push_back(other);

        // A line no longer in the file (another program changed the log) is never
        // replaced by another nor added again: nothing is written.
        const LogChange::Outcome expected = copies == 0 ? LogChange::LineGone : LogChange::Done;
        writeLog(lines);
        // The first argument is the new line and the second the one it replaces. With two copies
        // both are replaced, as std::replace does for the expected bytes; with none, the bytes
        // stay as written.
        QCOMPARE(log().ReplaceLogLine(changed, target).outcome, expected);
        Lines replaced = lines;
        std::replace(replaced.begin(), replaced.end(), target, changed);
        QCOMPARE(logBytes(), test::joinedWithCrLf(replaced));

        // The log is written again so the delete starts from the same lines. It removes every copy
        // of target and leaves the two other lines.
        writeLog(lines);
        QCOMPARE(log().DeleteLogLine(target).outcome, expected);
        QCOMPARE(logBytes(), test::joinedWithCrLf({other, other}));
        onlyTheLogIsLeft();
    }

    void failedRewrite_leavesTheLogAsItWas()
    {
        const Lines lines = {Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16"),
                             Contact.callsign("F1BBB").reference("FFF-0002").date("02/01/16")};
        writeLog(lines);
        const QByteArray before = logBytes();
        // A disk that fills up before the new log is written whole.
        const test::FileSizeLimit diskFull(100);
        // Each test line runs at least to its received flag at index 124, so the log with one more
        // line is far past 100 bytes.
        QCOMPARE(log()
                     .InsertLogLineByDate(
                         Contact.callsign("F1CCC").reference("FFF-0003").date("01/01/17").line())
                     .outcome,
                 LogChange::Unwritable);
        QCOMPARE(logBytes(), before);
        onlyTheLogIsLeft();
        // Even a delete fails here: the one line that would remain is at least 125 characters and
        // alone does not fit in 100 bytes.
        const LogChange deleted = log().DeleteLogLine(lines[0]);
        QCOMPARE(deleted.outcome, LogChange::Unwritable);
        QCOMPARE(logBytes(), before);
        onlyTheLogIsLeft();
        // The operator is told why, in the system's words too.
        QVERIFY(deleted.fileError);
        // The cause and path come back in the LogChange. The message below uses the French text
        // and adds the system's own wording, "File too large", in brackets.
        QCOMPARE(deleted.fileError->cause, FileError::Cause::DiskFull);
        QCOMPARE(deleted.fileError->path, log().path());
        QCOMPARE(*failureMessage(deleted, log().path(), Language::Francais),
                 "Le log n'a pas pu être enregistré ; il reste tel qu'il était : " +
                     log().path().string() + "\nCause : disque plein (File too large)");
    }

    // While another program holds the log, a change waits, then gives up and changes nothing.
    void heldLog_isLeftAlone()
    {
        const Lines lines = {Contact.callsign("F1AAA").reference("FFF-0001").date("01/01/16")};
        writeLog(lines);
        const QByteArray before = logBytes();
        {
            // acquire without a timeout takes the lock. A second acquire from this same process
            // then fails within 50 ms, so the lock is refused even to the process that holds it.
            const auto held = LogLock::acquire(log().path());
            QVERIFY(held);
            QVERIFY(!LogLock::acquire(log().path(), std::chrono::milliseconds(50)));
            // Both changes report Busy and leave the bytes as they were.
            QCOMPARE(log().AppendLogLine(lines[0]).outcome, LogChange::Busy);
            QCOMPARE(log().DeleteLogLine(lines[0]).outcome, LogChange::Busy);
            QCOMPARE(logBytes(), before);
        }
        // Once held leaves its scope the lock is free again, and the same delete goes through.
        QCOMPARE(log().DeleteLogLine(lines[0]).outcome, LogChange::Done);
    }

    // The lock ends with the program that held it, even a killed one.
    void lockOfAKilledProgram_isGone()
    {
        // The pipe lets the parent wait until the child has tried the lock.
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        // The child takes the lock, reports 'y' or 'n', then waits in pause() until it is killed.
        // _exit keeps a child that does return from running the test process's exit handlers.
        if (child == 0) {
            const auto held = LogLock::acquire(log().path());
            const char byte = held ? 'y' : 'n';
            (void)::write(ready[1], &byte, 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        // Blocks until the child writes, so the checks below run while the child holds the lock.
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        QCOMPARE(byte, 'y');
        // The child holds the lock, so it cannot be taken here. SIGKILL gives the child no chance
        // to release it, and waitpid waits until the child is gone before the last check.
        QVERIFY(!LogLock::acquire(log().path(), std::chrono::milliseconds(50)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        // With a zero timeout the lock must be free at once, with no wait for it to clear.
        QVERIFY(LogLock::acquire(log().path(), std::chrono::milliseconds(0)));
    }

    // A log whose folder is gone (a removed or unmounted disk) says so rather than a
    // failure to write.
    void logOfAMissingFolder_isNotFound()
    {
        const LogFile gone(folder() / "gone", "F4ABC");
        // The expected result is Unwritable with cause NotFound, and the message names the path;
        // the append must not create the missing folder.
        const LogChange appended = gone.AppendLogLine("A CONTACT");
        QCOMPARE(appended.outcome, LogChange::Unwritable);
        QCOMPARE(appended.fileError->cause, FileError::Cause::NotFound);
        QCOMPARE(*failureMessage(appended, gone.path(), Language::Anglais),
                 "The log could not be written; it stays as it was: " + gone.path().string() +
                     "\nCause: file or folder not found (No such file or directory)");
        QVERIFY(!std::filesystem::exists(gone.path().parent_path()));
    }

    void unreadableLog_isNotRewritten()
    {
        // A directory stands in place of the log: the path exists but cannot be read as a file.
        std::filesystem::create_directory(log().path());
        const LogChange deleted = log().DeleteLogLine("X");
        // Unreadable rather than Unwritable: the delete stops before any rewrite.
        QCOMPARE(deleted.outcome, LogChange::Unreadable);
        QCOMPARE(deleted.fileError->cause, FileError::Cause::Unreadable);
        QCOMPARE(*failureMessage(deleted, log().path(), Language::Anglais),
                 "The log cannot be read: " + log().path().string() +
                     "\nCause: cannot be read (Is a directory)");
        // The search reports the same failure through logUnreadable, which fileFailureMessage
        // turns into the Italian text.
        const ContactedSite search = log().FindContactedSite("FFF-0025");
        QVERIFY(search.logUnreadable);
        QCOMPARE(fileFailureMessage(TextId::LogUnreadable, log().path(), search.logUnreadable,
                                    Language::Italien),
                 "Impossibile leggere il log: " + log().path().string() +
                     "\nCausa: lettura impossibile (Is a directory)");
        // The directory is still there, so nothing replaced it. It is removed here to leave the
        // path free for later tests.
        QVERIFY(std::filesystem::is_directory(log().path()));
        std::filesystem::remove(log().path());
    }
};

// Runs without a GUI application object. The .moc include serves the Q_OBJECT class declared in
// this .cpp.
QTEST_GUILESS_MAIN(LogStoreTest)
#include "tst_log_store.moc"
