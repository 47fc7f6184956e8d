// Reading and writing the program's 8-bit text files.

#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/texts/FileErrorText.h"
#include "platform/TextCodec.h"
#include "support/FileFaults.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

using namespace zuz;
using Lines = std::vector<std::string>;

// Lets a vector of strings be a column of the data-driven splitLines test.
Q_DECLARE_METATYPE(Lines)

class TextFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Every line-end form is accepted: CR LF, LF, or CR alone. A final line end is optional, and
    // its absence does not drop the last line. An empty file gives no lines rather than one empty
    // line. In A CR CR LF B, the first CR ends A and the CR LF ends an empty line, giving A,
    // empty, B.
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Lines>("lines");
        QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << Lines{"A", "B"};
        QTest::newRow("LF only") << QByteArray("A\nB\n") << Lines{"A", "B"};
        QTest::newRow("no last line end") << QByteArray("A\r\nB") << Lines{"A", "B"};
        QTest::newRow("empty line kept") << QByteArray("A\r\n\r\nB\r\n") << Lines{"A", "", "B"};
        QTest::newRow("empty file") << QByteArray() << Lines{};
        // Older systems and some tools end lines with CR alone.
        QTest::newRow("lone CR ends a line") << QByteArray("A\rB\r\n") << Lines{"A", "B"};
        QTest::newRow("CR only") << QByteArray("A\rB\rC") << Lines{"A", "B", "C"};
        QTest::newRow("CR then CR LF") << QByteArray("A\r\r\nB") << Lines{"A", "", "B"};
    }

    void splitLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(Lines, lines);
        QCOMPARE(textfile::splitLines(content.toStdString()), lines);
    }

    // replaceAtomically ends each line with CR LF on every platform. Afterwards the folder holds
    // only the target, so nothing is left of the temporary it wrote through.
    void replaceAtomically_writesCrLfAndRemovesTheTemporary()
    {
        QTemporaryDir dir;
        const std::filesystem::path target = dir.filePath("log.txt").toStdString();
        test::writeLines(target, {"OLD"});
        QVERIFY(textfile::replaceAtomically(target, {"A", "B"}));
        QCOMPARE(test::readBytes(target), QByteArray("A\r\nB\r\n"));
        QCOMPARE(test::entriesOf(dir.path().toStdString()), QStringList{"log.txt"});
    }

    // Output handed over in small pieces, as the tools build it line by line, against
    // the current content given or not.
    void fileReplacement_data()
    {
        // before is the file's content on disk, and currentKnown says whether that content is also
        // handed to the replacement. output is what the replacement receives, and replaced is the
        // expected outcome.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("currentKnown");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("replaced");
        // Over two of the writer's buffers.
        const QByteArray big(600'000, 'a');
        // A single byte differs at offset 400000, so equality must be judged over the whole
        // content and not only its beginning.
        QByteArray changedLate = big;
        changedLate[400'000] = 'b';
        // With no current content given, the file is replaced.
        QTest::newRow("no current content") << QByteArray("OLD") << false << big << true;
        // Only a known current content equal to the whole output leaves the file untouched. Being
        // shorter or longer than the current content counts as a change, as does an empty output.
        QTest::newRow("same as the current content") << big << true << big << false;
        QTest::newRow("differs after the first buffer") << big << true << changedLate << true;
        QTest::newRow("shorter than the current content")
            << big << true << big.left(300'000) << true;
        QTest::newRow("longer than the current content")
            << big.left(300'000) << true << big << true;
        QTest::newRow("empty") << QByteArray("A\r\n") << true << QByteArray() << true;
    }

    void fileReplacement()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, currentKnown);
        QFETCH(QByteArray, output);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const std::filesystem::path target = dir.filePath("log.txt").toStdString();
        test::writeBytes(target, before);
        // The modification time is set a day back, so any rewrite, even one within the same
        // second, shows as a changed time, while an untouched file keeps exactly longAgo.
        const auto longAgo = std::filesystem::last_write_time(target) - std::chrono::hours(24);
        std::filesystem::last_write_time(target, longAgo);

        const std::string current = before.toStdString();
        textfile::FileReplacement replacement(
            target, currentKnown ? std::optional<std::string_view>(current) : std::nullopt);
        // The output arrives 1000 bytes at a time, and handOnIfFull is called after each piece. It
        // is left to the replacement when to pass its text on.
        for (qsizetype at = 0; at < output.size(); at += 1000) {
            replacement.text() += output.mid(at, 1000).toStdString();
            replacement.handOnIfFull();
        }
        using Result = textfile::FileReplacement::Result;
        QCOMPARE(replacement.finish(), replaced ? Result::Replaced : Result::Unchanged);
        QCOMPARE(test::readBytes(target), output);
        // The time stays at longAgo exactly when the result is Unchanged, so an Unchanged result
        // leaves the file's time as well as its bytes.
        QCOMPARE(std::filesystem::last_write_time(target) == longAgo, !replaced);
        QCOMPARE(test::entriesOf(dir.path().toStdString()), QStringList{"log.txt"});
    }

    // A replacement destroyed without finish, and one whose write fails, both leave the original
    // content and remove their temporary.
    void fileReplacement_leavesTheTargetWhenItFailsOrIsAbandoned()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        const std::filesystem::path target = folder / "log.txt";
        test::writeBytes(target, "OLD");
        const std::string output(600'000, 'a');
        {
            textfile::FileReplacement abandoned(target);
            abandoned.write(output);
            // While the abandoned replacement lives, the folder holds two entries: the target and
            // the temporary being written beside it.
            QCOMPARE(test::entriesOf(folder).size(), 2);
        }
        // Destroying the replacement without calling finish removed its temporary and left the
        // target as it was.
        QCOMPARE(test::entriesOf(folder), QStringList{"log.txt"});

        // The disk fills up before the new content is written whole.
        const test::FileSizeLimit diskFull(1000);
        textfile::FileReplacement failing(target);
        failing.write(output);
        // The failure is reported as Failed, the target still holds OLD, and the partial temporary
        // is gone.
        QCOMPARE(failing.finish(), textfile::FileReplacement::Result::Failed);
        QCOMPARE(test::readBytes(target), QByteArray("OLD"));
        QCOMPARE(test::entriesOf(folder), QStringList{"log.txt"});
    }

    // Two writers of one folder at the same moment each have a temporary file of their own.
    void fileReplacements_ofOneFolderNeverShareATemporaryFile()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        textfile::FileReplacement first(folder / "a.log");
        textfile::FileReplacement second(folder / "b.log");
        // Both write before either finishes, so their temporaries exist in the folder at the same
        // time. A shared temporary name would give one target the other's bytes.
        first.write(std::string(300'000, 'a'));
        second.write(std::string(300'000, 'b'));
        QCOMPARE(first.finish(), textfile::FileReplacement::Result::Replaced);
        QCOMPARE(second.finish(), textfile::FileReplacement::Result::Replaced);
        QCOMPARE(test::readBytes(folder / "a.log"), QByteArray(300'000, 'a'));
        QCOMPARE(test::readBytes(folder / "b.log"), QByteArray(300'000, 'b'));
        QCOMPARE(test::entriesOf(folder), (QStringList{"a.log", "b.log"}));
    }

    // Each failure says which file and why, in the system's words, and the operator's line
    // names the file only when the message before it does not.
    void failures_tellTheirCause()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        // gone lies under a folder that does not exist, so both reading it and appending to it
        // report NotFound. aFolder is a real directory, so reading it reports Unreadable and
        // appending to it reports Unwritable.
        const auto gone = folder / "gone" / "file.txt";
        const auto aFolder = folder / "a folder";
        std::filesystem::create_directory(aFolder);

        const auto missing = textfile::readAll(gone);
        QCOMPARE(missing.error().cause, FileError::Cause::NotFound);
        QCOMPARE(missing.error().path, gone);
        // The system message is the C library's text for a missing path, kept word for word next
        // to the cause.
        QCOMPARE(missing.error().systemMessage, "No such file or directory");
        QCOMPARE(textfile::readLines(aFolder).error().cause, FileError::Cause::Unreadable);
        QCOMPARE(textfile::appendLine(gone, "x").error().cause, FileError::Cause::NotFound);
        QCOMPARE(textfile::appendLine(aFolder, "x").error().cause, FileError::Cause::Unwritable);
        {
            // With the limit of 10 set, a 100-byte atomic write fails as DiskFull. The error names
            // the target, not the temporary it was writing through.
            const test::FileSizeLimit diskFull(10);
            const auto written =
                textfile::writeAtomically(folder / "big.txt", std::string(100, 'x'));
            QCOMPARE(written.error().cause, FileError::Cause::DiskFull);
            QCOMPARE(written.error().path, folder / "big.txt");
        }
        QCOMPARE(test::entriesOf(folder).size(), 1); // the folder alone: no temporary left

        // The second argument is the path the message before already names. When it is the failing
        // path itself, the cause shows only the system message. When it is another path (the
        // folder here), the cause puts the file's path before the system message.
        QCOMPARE(fileErrorText(missing.error(), gone, Language::Francais),
                 "Cause : fichier ou dossier introuvable (No such file or directory)");
        QCOMPARE(fileErrorText(missing.error(), folder, Language::Anglais),
                 "Cause: file or folder not found (" + gone.string() +
                     ": No such file or directory)");
    }

    void windows1252_data()
    {
        // Each row maps text to the bytes written to a file. A character outside the code page
        // becomes one question mark each, so the two characters of the last row give two question
        // marks.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "FFF-0025" << QByteArray("FFF-0025");
        QTest::newRow("latin accents") << "Référence"
                                       << QByteArray("R\xe9"
                                                     "f\xe9rence");
        QTest::newRow("euro and oe") << "€ œ" << QByteArray("\x80 \x9c");
        QTest::newRow("outside the code page") << "Ω北" << QByteArray("??");
    }

    void windows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(codec::toFileBytes(text)), bytes);
        // A question mark in the bytes means a character was lost, so only the other rows are read
        // back and compared with the original text.
        if (!bytes.contains('?'))
            QCOMPARE(codec::fromFileBytes(bytes.toStdString()), text);
    }

    // Every byte from 1 to 255 must come back the same after going to UTF-8 and back, so reading
    // and rewriting a log keeps every such byte. Byte 0 is left out of the string.
    void windows1252_everyByteSurvivesARoundTrip()
    {
        std::string all;
        for (int b = 1; b < 256; ++b)
            all += char(b);
        QCOMPARE(windows1252::fromUtf8(windows1252::toUtf8(all)), all);
    }

    void windows1252_malformedUtf8BecomesQuestionMarks()
    {
        // A lead byte cut off at the end and a byte that cannot start UTF-8 each become one
        // question mark, and the characters around them are kept.
        QCOMPARE(windows1252::fromUtf8("A\xC3"), std::string("A?"));
        QCOMPARE(windows1252::fromUtf8("\xFF"
                                       "B"),
                 std::string("?B"));
    }
};

// Creates a QCoreApplication, with no GUI, for the test run.
QTEST_GUILESS_MAIN(TextFilesTest)
#include "tst_text_files.moc"
