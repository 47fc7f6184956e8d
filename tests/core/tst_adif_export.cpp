// The ADIF export: the file name, the header in three languages, the records of a small
// log against a golden file, and the failures that leave no file behind.

#include "core/adif/AdifExport.h"
#include "core/log/LogFile.h"
#include "support/FileFaults.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;

namespace {

const std::filesystem::path Cases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_export";
constexpr const char* Callsign = "F4ABC";
// ExportName follows the pattern that fileName builds (callsign, ZUZ, then day, month and year),
// but the export tests pass it as it stands instead of deriving it from a date.
constexpr const char* ExportName = "F4ABC_ZUZ_03_04_2016.adi";

} // namespace

class AdifExportTest : public QObject {
    Q_OBJECT

private slots:
    // DateTime is built as year, month, day, while the name puts the day first: {2026, 12, 6}
    // gives 06_12_2026, with the day padded to two digits.
    void fileName_data()
    {
        QTest::addColumn<DateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day and month on two digits")
            << DateTime{2026, 12, 6} << QStringLiteral("FXXXX_ZUZ_06_12_2026.adi");
        QTest::newRow("end of year")
            << DateTime{2016, 12, 31} << QStringLiteral("FXXXX_ZUZ_31_12_2016.adi");
    }

    void fileName()
    {
        QFETCH(DateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(AdifExport::fileName("FXXXX", date)), expected);
    }

    void titleLine_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<std::string>("expected");
        QTest::newRow("French") << Language::Francais
                                << std::string(
                                       "Exportation du log de la station FXXXX au format ADIF");
        QTest::newRow("Italian") << Language::Italien
                                 << std::string(
                                        "Esportare il Log della stazione FXXXX in formato ADIF");
        QTest::newRow("English") << Language::Anglais
                                 << std::string(
                                        "Exporting the log of the station FXXXX in ADIF format");
    }

    // Each language changes only the title line. The header is checked to have exactly six lines,
    // with the title first and <eoh> last.
    void titleLine()
    {
        QFETCH(Language, language);
        QFETCH(std::string, expected);
        const auto header = AdifExport::headerLines("FXXXX", language);
        QCOMPARE(header.size(), std::size_t(6));
        QCOMPARE(header.front(), expected);
        QCOMPARE(header.back(), std::string("<eoh>"));
    }

    void exportLog_matchesTheGoldenFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("flags, accents, unknown band, empty line") << QStringLiteral("contacts");
        QTest::newRow("empty log gives the header alone") << QStringLiteral("empty");
    }

    // The case's log is copied into an empty temporary folder and exported into that same folder.
    // The bytes are compared exactly, so encoding and line endings count as much as the fields.
    void exportLog_matchesTheGoldenFile()
    {
        QFETCH(QString, name);
        const auto folder = Cases / name.toStdString();
        QTemporaryDir dir;
        const std::filesystem::path out = dir.path().toStdString();
        // When the target is an existing directory, std::filesystem::copy puts the file inside it
        // under its own name, so the log keeps the name that LogFile looks for.
        std::filesystem::copy(folder / LogFile::fileName(Callsign), out);

        const auto exported = AdifExport::exportLog(LogFile(out, Callsign), out, ExportName,
                                                    Callsign, Language::Francais);

        QCOMPARE(exported.outcome, AdifExport::Outcome::Done);
        QCOMPARE(test::readBytes(out / ExportName), test::readBytes(folder / "expected.adi"));
        // Exactly two entries means the export left no temporary or extra file beside the result.
        QCOMPARE(test::entriesOf(out).size(), 2); // the log and the export
    }

    // No log is copied in, so the export must report LogMissing before it creates anything. The
    // folder then stays empty.
    void exportLog_withoutLog_writesNothing()
    {
        QTemporaryDir dir;
        const std::filesystem::path out = dir.path().toStdString();
        QCOMPARE(AdifExport::exportLog(LogFile(out, Callsign), out, ExportName, Callsign,
                                       Language::Francais)
                     .outcome,
                 AdifExport::Outcome::LogMissing);
        QVERIFY(std::filesystem::is_empty(out));
    }

    void exportLog_thatCannotWrite_leavesNoPartialFile()
    {
        QTemporaryDir dir;
        const std::filesystem::path out = dir.path().toStdString();
        std::filesystem::copy(Cases / "contacts" / LogFile::fileName(Callsign), out);
        // A folder where the file should go: the finished file cannot take its place.
        std::filesystem::create_directory(out / ExportName);

        const auto exported = AdifExport::exportLog(LogFile(out, Callsign), out, ExportName,
                                                    Callsign, Language::Francais);
        QCOMPARE(exported.outcome, AdifExport::Outcome::Unwritable);
        // fileError is dereferenced only after the Unwritable outcome, the case in which it
        // carries the cause and the system's own message.
        QCOMPARE(exported.fileError->cause, FileError::Cause::Unwritable);
        // The message comes from the operating system, so this check depends on its wording for a
        // write onto a directory.
        QCOMPARE(exported.fileError->systemMessage, "Is a directory");
        // The folder in the way is left untouched, not removed or replaced.
        QVERIFY(std::filesystem::is_directory(out / ExportName));
        QCOMPARE(test::entriesOf(out).size(), 2); // the log and the folder in the way
    }
};

QTEST_GUILESS_MAIN(AdifExportTest)
#include "tst_adif_export.moc"
