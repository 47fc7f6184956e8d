// Reading and writing the program's 8-bit text files.

#include "TestFiles.h"
#include "TextCodec.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuz;
using Lines = std::vector<std::string>;

Q_DECLARE_METATYPE(Lines)

class TextFilesTest : public QObject {
    Q_OBJECT

private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Lines>("lines");
        QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << Lines{"A", "B"};
        QTest::newRow("LF only") << QByteArray("A\nB\n") << Lines{"A", "B"};
        QTest::newRow("no last line end") << QByteArray("A\r\nB") << Lines{"A", "B"};
        QTest::newRow("empty line kept") << QByteArray("A\r\n\r\nB\r\n") << Lines{"A", "", "B"};
        QTest::newRow("empty file") << QByteArray() << Lines{};
        QTest::newRow("lone CR is content") << QByteArray("A\rB\r\n") << Lines{"A\rB"};
    }

    void splitLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(Lines, lines);
        QCOMPARE(textfile::splitLines(content.toStdString()), lines);
    }

    void replaceAtomically_writesCrLfAndRemovesTheTemporary()
    {
        QTemporaryDir dir;
        const std::filesystem::path target = dir.filePath("log.txt").toStdString();
        const std::filesystem::path temporary = dir.filePath("tmp.txt").toStdString();
        test::writeLines(target, {"OLD"});
        QVERIFY(textfile::replaceAtomically(target, temporary, {"A", "B"}));
        QCOMPARE(test::readBytes(target), QByteArray("A\r\nB\r\n"));
        QVERIFY(!std::filesystem::exists(temporary));
    }

    void windows1252_data()
    {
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
        if (!bytes.contains('?'))
            QCOMPARE(codec::fromFileBytes(bytes.toStdString()), text);
    }

    void windows1252_everyByteSurvivesARoundTrip()
    {
        std::string all;
        for (int b = 1; b < 256; ++b)
            all += char(b);
        QCOMPARE(windows1252::fromUtf8(windows1252::toUtf8(all)), all);
    }

    void windows1252_malformedUtf8BecomesQuestionMarks()
    {
        QCOMPARE(windows1252::fromUtf8("A\xC3"), std::string("A?"));
        QCOMPARE(windows1252::fromUtf8("\xFF"
                                       "B"),
                 std::string("?B"));
    }
};

QTEST_GUILESS_MAIN(TextFilesTest)
#include "tst_text_files.moc"
