// Logs that another user, another tool or another program made: a lock file that cannot be
// opened, a log its owner made read-only, a link, a pipe, lines in UTF-8 or longer than a
// record, line ends of every system, temporary files of a killed rewrite. Every change of
// the log either keeps every byte of every line or is refused with the cause.

#include "core/common/TextFile.h"
#include "core/log/LogFile.h"
#include "core/log/LogMaintenance.h"
#include "core/log/LogSort.h"
#include "core/sites/SiteList.h"
#include "core/texts/FileErrorText.h"
#include "support/FileFaults.h"
#include "support/FixedClock.h"
#include "support/LogLineBuilder.h"
#include "support/ScriptedPrompt.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace zuz;
using Result = LogMaintenance::Result;

namespace {

const std::filesystem::path ImportCases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_import";

const test::LogLineBuilder Contact =
    test::LogLineBuilder().reference("FFF-0025").time("12:00").mode("SSB").band("14 Mhz");

const std::string First = Contact.callsign("F1AAA").date("01/01/16").qslReceived();
const std::string Second = Contact.callsign("F2BBB").date("02/01/16").qslSent();

// A program folder with the site list, the log of F4ABC and an ADIF file of one contact.
struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString()};
    std::filesystem::path adif{folder / "one.adi"};
    test::ScriptedPrompt prompt;
    test::FixedClock clock;
    LogFile log{folder, "F4ABC"};
    LogMaintenance tools{prompt, clock, folder, "F4ABC", Language::Anglais};

    Fixture()
    {
        std::filesystem::copy(ImportCases / SiteList::FileName, SiteList(folder).path());
        test::writeLines(log.path(), {Second, First});
        test::writeBytes(adif, "<CALL:4>NEW1 <QSO_DATE:8>20200101 <TIME_ON:4>1200 <BAND:3>20m "
                               "<MODE:3>SSB <SIG:8>FFF-0025 <EOR>\n");
    }

    QString logPath() const { return QString::fromStdString(log.path().string()); }
};

// Each way the log changes, as the window and qor_zuz_cli make it; the message of a
// refusal, if any, is the last one shown.
using Change = std::function<bool(Fixture&)>;

bool succeeded(const LogChange& change)
{
    return change == LogChange::Done;
}

QMap<QString, Change> everyChange()
{
    return {
        {"append",
         [](Fixture& f) {
             return succeeded(f.log.AppendLogLine(First));
         }},
        {"insert",
         [](Fixture& f) {
             return succeeded(f.log.InsertLogLineByDate(First));
         }},
        {"replace",
         [](Fixture& f) {
             return succeeded(f.log.ReplaceLogLine(First, Second));
         }},
        {"delete",
         [](Fixture& f) {
             return succeeded(f.log.DeleteLogLine(First));
         }},
        {"sort",
         [](Fixture& f) {
             return f.tools.SortLog() == Result::Done;
         }},
        {"refresh",
         [](Fixture& f) {
             return f.tools.RefreshSiteNames() == Result::Done;
         }},
        {"import",
         [](Fixture& f) {
             f.prompt.answers.enqueue(true);
             f.prompt.files.enqueue(QString::fromStdString(f.adif.string()));
             return f.tools.importAdif() == Result::Done;
         }},
    };
}

// The message a failed LogFile change gives, as the window shows it.
QString messageOf(const LogChange& change, const LogFile& log)
{
    return QString::fromStdString(
        failureMessage(change, log.path(), Language::Anglais).value_or(""));
}

QString withoutTrailingBlanks(const std::string& line)
{
    return QString::fromStdString(line.substr(0, line.find_last_not_of(' ') + 1));
}

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

} // namespace

class HostileLogsTest : public QObject {
    Q_OBJECT

private slots:
    void everyChange_data()
    {
        QTest::addColumn<QString>("change");
        for (const QString& name : everyChange().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Another user's lock file, or a folder in its place: opening it fails (EACCES, EISDIR).
    // A change made without the lock could undo another program's, so none is made.
    void lockThatCannotBeOpened_refusesTheChange_data() { everyChange_data(); }
    void lockThatCannotBeOpened_refusesTheChange()
    {
        QFETCH(QString, change);
        Fixture f;
        const auto lock = LogLock::lockPath(f.log.path());
        std::filesystem::create_directory(lock);
        const QByteArray before = test::readBytes(f.log.path());

        QVERIFY(!everyChange()[change](f));

        QCOMPARE(test::readBytes(f.log.path()), before);
        const QString expected = "The log cannot be locked against other programs; nothing was "
                                 "changed: " +
                                 f.logPath() + "\nCause: cannot be written (" +
                                 QString::fromStdString(lock.string()) + ": Is a directory)";
        if (change == "append" || change == "insert" || change == "replace" || change == "delete")
            QCOMPARE(messageOf(f.log.AppendLogLine(First), f.log), expected);
        else
            QCOMPARE(f.prompt.shown.last(), expected);
    }

    // The owner took the write right away: root could still write, the mode says no.
    void readOnlyLog_isLeftAsItIs_data() { everyChange_data(); }
    void readOnlyLog_isLeftAsItIs()
    {
        QFETCH(QString, change);
        Fixture f;
        std::filesystem::permissions(f.log.path(), std::filesystem::perms(0444));
        const QByteArray before = test::readBytes(f.log.path());

        QVERIFY(!everyChange()[change](f));

        QCOMPARE(test::readBytes(f.log.path()), before);
        QCOMPARE(modeOf(f.log.path()), mode_t(0444));
        const QString expected =
            "The log is read-only, its owner protected it; nothing was changed: " + f.logPath();
        if (f.prompt.shown.isEmpty())
            QCOMPARE(messageOf(f.log.DeleteLogLine(First), f.log), expected);
        else
            QCOMPARE(f.prompt.shown.last(), expected);
    }

    // A rewrite gives the new file the old one's mode and owner, and writes where a link
    // points, the link staying a link.
    void rewrite_keepsModeOwnerAndLink_data() { everyChange_data(); }
    void rewrite_keepsModeOwnerAndLink()
    {
        QFETCH(QString, change);
        Fixture f;
        const std::filesystem::path synced = f.folder / "synced";
        std::filesystem::create_directory(synced);
        const auto real = synced / "F4ABC_ZUZ.log";
        std::filesystem::rename(f.log.path(), real);
        std::filesystem::create_symlink("synced/F4ABC_ZUZ.log", f.log.path());
        std::filesystem::permissions(real, std::filesystem::perms(0640));
        const bool root = ::geteuid() == 0;
        if (root) // only root can give a file to another user; as root the test shows it kept
            QCOMPARE(::chown(real.c_str(), 4321, 4321), 0);
        const QByteArray before = test::readBytes(real);

        QVERIFY(everyChange()[change](f));

        QVERIFY(std::filesystem::is_symlink(f.log.path()));
        QVERIFY(test::readBytes(real) != before);
        QCOMPARE(modeOf(real), mode_t(0640));
        struct stat status {};
        QCOMPARE(::stat(real.c_str(), &status), 0);
        if (root)
            QCOMPARE(status.st_uid, uid_t(4321));
        QCOMPARE(test::entriesOf(synced), QStringList{"F4ABC_ZUZ.log"});
        QCOMPARE(test::entriesOf(f.folder).filter(".tmp-"), QStringList{});
    }

    // A pipe in place of the log would block every reader for ever.
    void pipeInPlaceOfTheLog_isRefusedAtOnce_data() { everyChange_data(); }
    void pipeInPlaceOfTheLog_isRefusedAtOnce()
    {
        QFETCH(QString, change);
        Fixture f;
        std::filesystem::remove(f.log.path());
        QCOMPARE(::mkfifo(f.log.path().c_str(), 0644), 0);

        QVERIFY(!everyChange()[change](f));
        const auto read = f.log.readContent();
        QVERIFY(!read);
        QCOMPARE(QString::fromStdString(fileFailureMessage(TextId::LogUnreadable, f.log.path(),
                                                           read.error(), Language::Anglais)),
                 "The log cannot be read: " + f.logPath() + "\nCause: not a regular file");
        QVERIFY(std::filesystem::is_fifo(f.log.path()));
    }

    // The temporary files of rewrites killed before their end go at the next change, under
    // the lock; other files stay.
    void staleTemporaries_goAtTheNextChange_data() { everyChange_data(); }
    void staleTemporaries_goAtTheNextChange()
    {
        QFETCH(QString, change);
        Fixture f;
        for (const char* name : {"F4ABC_ZUZ.log.tmp-k3x9a0qz", "F4ABC_ZUZ.log.tmp-0000aaaa",
                                 "F4ABC_ZUZ.log.tmp-notours", "F1AAA_ZUZ.log.tmp-k3x9a0qz"})
            test::writeBytes(f.folder / name, QByteArray(1000, 'x'));

        QVERIFY(everyChange()[change](f));

        QCOMPARE(test::entriesOf(f.folder).filter(".tmp-"),
                 (QStringList{"F1AAA_ZUZ.log.tmp-k3x9a0qz", "F4ABC_ZUZ.log.tmp-notours"}));
    }

    // CR LF, LF and CR alone read alike, and every rewrite writes CR LF.
    void lineEnds_ofEverySystem_readAlike_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }

    void lineEnds_ofEverySystem_readAlike()
    {
        QFETCH(QByteArray, lineEnd);
        Fixture f;
        std::vector<std::string> lines;
        QByteArray bytes;
        for (int i = 49; i >= 0; --i) {
            const int day = i % 28 + 1;
            lines.push_back(Contact.callsign("F" + std::to_string(i) + "AB")
                                .date((day < 10 ? "0" : "") + std::to_string(day) + "/01/16"));
            bytes += QByteArray::fromStdString(lines.back()) + lineEnd;
        }
        test::writeBytes(f.log.path(), bytes);

        QCOMPARE(f.log.readLines().value_or({}), lines);
        QCOMPARE(f.log.readLogLines()->size(), std::size_t(50));
        QCOMPARE(f.tools.SortLog(), Result::Done);
        const QByteArray sorted = test::readBytes(f.log.path());
        QCOMPARE(sorted.count("\r\n"), 50);
        QCOMPARE(sorted.count('\r'), 50);
        QCOMPARE(textfile::readLines(f.log.path())->size(), std::size_t(50));
    }

    // Blanks that another tool put beyond the record belong to no field: the sort drops
    // them and keeps everything else.
    void blanksBeyondTheRecord_areNoDamage()
    {
        Fixture f;
        test::writeBytes(f.log.path(), QByteArray::fromStdString(Second) + "     \r\n" +
                                           QByteArray::fromStdString(First) + "   \r\n");
        QCOMPARE(f.tools.SortLog(), Result::Done);
        QCOMPARE(f.prompt.shown, QStringList{});
        const auto lines = f.log.readLines();
        QCOMPARE(lines->size(), std::size_t(2));
        QCOMPARE(lines->at(0).substr(0, 12), std::string("F1AAA       "));
        QCOMPARE(lines->at(0).size(), std::size_t(127));
        QCOMPARE(lines->at(0)[124], '*'); // its QSL received stays where it was
        QCOMPARE(lines->at(1)[126], '*'); // and the other's QSL sent
    }

    // A line that a rewrite of every line would damage stops sort, refresh and import; the
    // message names the first such line. Changes that keep lines as they are still work.
    void unsafeLine_stopsTheRewrites_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("line");
        const QByteArray first = QByteArray::fromStdString(First) + "\r\n";
        const QByteArray second = QByteArray::fromStdString(Second) + "\r\n";
        const QByteArray accented = QByteArray::fromStdString(
            Contact.callsign("F5XYZ").date("03/01/16").siteName("ETANG DE LA ROCHE").qslSent());
        QByteArray utf8 = accented;
        utf8.replace("ETANG", "\xC3\x89TANG"); // É in UTF-8: two bytes, one letter
        QTest::newRow("UTF-8 accented name")
            << first + second + utf8 + "\r\n"
            << "Line 3: UTF-8 text from another program, the log is Windows-1252: " +
                   QString::fromUtf8(utf8);
        QTest::newRow("byte order mark")
            << "\xEF\xBB\xBF" + first + second
            << "Line 1: UTF-8 mark (BOM) of another program at the start of the file: " +
                   withoutTrailingBlanks(First);
        const QByteArray tooLong = accented + " \xE9t\xE9"; // Windows-1252 accents
        QTest::newRow("longer than a record")
            << second + first + tooLong + "\r\n"
            << "Line 3: more than 127 characters, its end would be cut: " +
                   QString::fromLatin1(tooLong);
    }

    void unsafeLine_stopsTheRewrites()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, line);
        for (const char* change : {"sort", "refresh", "import"}) {
            Fixture f;
            test::writeBytes(f.log.path(), log);
            QVERIFY2(!everyChange()[change](f), change);
            QCOMPARE(test::readBytes(f.log.path()), log);
            QCOMPARE(f.prompt.shown.last(), "The log cannot be rewritten without damaging one of "
                                            "its lines; nothing was changed: " +
                                                f.logPath() + "\n" + line);
            QCOMPARE(QString::fromStdString(LogFile::unsafeLineMessage(
                                                log.toStdString(), f.log.path(), Language::Anglais)
                                                .value_or("")),
                     f.prompt.shown.last());
        }
        Fixture f;
        test::writeBytes(f.log.path(), log);
        QCOMPARE(f.log.AppendLogLine(Second), LogChange::Done);
        QVERIFY(test::readBytes(f.log.path()).startsWith(log));
    }
};

QTEST_GUILESS_MAIN(HostileLogsTest)
#include "tst_hostile_logs.moc"
