// The standard ADIF 3.1 export: its file against a golden copy, its return through the
// import, and the selection of the contacts of an upload.

#include "core/adif/AdifImport.h"
#include "core/adif/StandardAdifExport.h"
#include "core/log/LogFile.h"
#include "core/log/LogSort.h"
#include "core/sites/SiteList.h"
#include "support/FileFaults.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;
using Lines = std::vector<std::string>;
using Selection = StandardAdifExport::Selection;

namespace {

// Folder of the golden files and the site list, set at build time through ZUZ_TEST_DATA_DIR.
const std::filesystem::path Data = ZUZ_TEST_DATA_DIR;
// A fixed creation time, so that the written file can be compared byte for byte with the golden
// copy.
const DateTime CreatedAt{2026, 12, 13, 9, 5, 7};

// Contact is const, so each chain below starts from the same tag, reference, time and reports. A
// later reference or reports call overrides the base value for that contact.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().tag("ZUZ").reference("FFF-0025").time("14:05").reports("59", "57");

// The two-digit years 09, 99, 16, 50 and 16 are read as 2009, 1999, 2016, 1950 and 2016, as the
// selection rows show. The last callsign starts with the 8-bit byte 0xC9.
const Lines Contacts{
    Contact.callsign("F5XYZ/P").date("07/03/09").mode("SSB").band("14 Mhz").qslReceived(),
    Contact.callsign("DL1ABC").date("31/12/99").mode("CW").band("7.0 Mhz").qslSent(),
    // An older log's three-digit number, and a report the import did not know.
    Contact.callsign("ON4XYZ")
        .reference("ONFF-123")
        .date("01/01/16")
        .mode("TTY")
        .band("432 Mhz")
        .reports("XX", "55"),
    Contact.callsign("F1FT4").reference("3D2FF-0001").date("02/01/50").mode("FT4").band("10 Mhz"),
    Contact
        .callsign("\xC9"
                  "A1X")
        .date("03/01/16")
        .mode("FM")
        .band("144 Mhz"),
};

} // namespace

class StandardAdifExportTest : public QObject {
    Q_OBJECT

private slots:
    void export_matchesTheGoldenFile()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        const LogFile log(folder, "F4ABC_P");
        test::writeLines(log.path(), Contacts);
        const auto target = folder / "standard.adi";

        // An empty Selection exports every contact.
        const auto result =
            StandardAdifExport::exportLog(log, target, "F4ABC_P", CreatedAt, Selection{});

        QCOMPARE(result.outcome, StandardAdifExport::Outcome::Done);
        // written must equal the number of contacts, 5.
        QCOMPARE(result.written, Contacts.size());
        QCOMPARE(test::readBytes(target),
                 test::readBytes(Data / "adif_export/standard/expected.adi"));
    }

    // Lengths count the bytes of the UTF-8 value, as current loggers read them.
    void values_areUtf8WithByteLengths()
    {
        // CALL:5 counts bytes: the two UTF-8 bytes of É plus "A1X" make 5. The station callsign
        // comes from the second argument.
        const std::string record = StandardAdifExport::record(Contacts.back(), "F4ABC");
        QVERIFY(record.starts_with("<CALL:5>\xC3\x89"
                                   "A1X "));
        QVERIFY(record.find("<STATION_CALLSIGN:5>F4ABC ") != std::string::npos);
    }

    // The import reads the file back to the same contacts, the site names from the list.
    void exportThenImport_givesTheSameContacts()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        // The site list is copied next to the log so that the import can fill in the site names.
        std::filesystem::copy(Data / "adif_import" / SiteList::FileName, folder);
        const LogFile source(folder, "F4ABC_P");
        test::writeLines(source.path(), Contacts);
        const auto target = folder / "standard.adi";
        StandardAdifExport::exportLog(source, target, "F4ABC_P", CreatedAt, Selection{});

        // The import goes into a new, empty log, not the one the file was exported from.
        const LogFile log(folder, "F4ABC");
        log.CreateLogFile();
        const auto report = AdifImport::importFile(target, log, SiteList(folder), {});

        QCOMPARE(report.outcome, AdifImport::Outcome::Done);
        QVERIFY(report.defaults.empty());
        // The import writes the log in LogSort order, so the expected lines are sorted the same
        // way. Each expected line is matched by the 10-character reference at offset 17, and the
        // name at offset 63 is replaced over the name's own length: 20, 13 or 16 bytes, the last
        // one 8-bit with 0xC9.
        Lines expected = LogSort::sortedLines(Contacts);
        for (auto& line : expected) {
            const auto reference = line.substr(17, 10);
            if (reference.starts_with("FFF-0025"))
                line.replace(63, 20, "MARAIS DE LA VILAINE");
            else if (reference.starts_with("ONFF-0123"))
                line.replace(63, 13, "HAUTES FAGNES");
            else
                line.replace(63, 16, "R\xC9SERVE DE FIDJI");
        }
        // The log file's lines end with CR LF.
        QCOMPARE(test::readBytes(log.path()), test::joinedWithCrLf(expected));
    }

    // The file the program wrote, imported again into the log it came from, adds nothing.
    void exportThenImportIntoTheSameLog_addsNothing()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        std::filesystem::copy(Data / "adif_import" / SiteList::FileName, folder);
        const LogFile log(folder, "F4ABC");
        test::writeLines(log.path(), LogSort::sortedLines(Contacts));
        const QByteArray before = test::readBytes(log.path());
        const auto target = folder / "standard.adi";
        StandardAdifExport::exportLog(log, target, "F4ABC", CreatedAt, Selection{});

        // The import targets the same log the file was exported from.
        const auto report = AdifImport::importFile(target, log, SiteList(folder), {});

        QCOMPARE(report.outcome, AdifImport::Outcome::Done);
        QCOMPARE(int(report.imported), 0);
        // Each of the 5 contacts is counted as a duplicate, and the log's bytes stay the same.
        QCOMPARE(report.duplicates, Contacts.size());
        QCOMPARE(test::readBytes(log.path()), before);
    }

    // The award's form of the reference; a report the log does not know is left out, as
    // the unknown mode is.
    void record_writesTheFourDigitReferenceAndOnlyKnownValues()
    {
        const std::string record = StandardAdifExport::record(Contact.callsign("VK2XYZ")
                                                                  .reference("VKFF-113")
                                                                  .date("01/01/16")
                                                                  .mode("XXX")
                                                                  .band("14 Mhz")
                                                                  .reports("XX", "XX")
                                                                  .line(),
                                                              "F4ABC");
        // VKFF-113 is written padded as VKFF-0113, whose 9 bytes give SIG_INFO:9.
        QVERIFY(record.find("<SIG_INFO:9>VKFF-0113 ") != std::string::npos);
        // Mode XXX and reports XX are not written at all: neither an empty field nor a
        // placeholder.
        QCOMPARE(record.find("<MODE"), std::string::npos);
        QCOMPARE(record.find("<RST_"), std::string::npos);
    }

    // A selection's file says what it holds, so it never takes the whole log's name.
    void fileName_data()
    {
        // The name is callsign_ZUZ_ADIF3_dd_mm_yyyy from the given time. It is followed by
        // _reference, padded to four digits, and then by _since_dd_mm_yyyy with a four-digit year,
        // so 31/12/99 gives 31_12_1999.
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("name");
        QTest::newRow("whole log") << ""
                                   << ""
                                   << "F4ABC_ZUZ_ADIF3_06_12_2026.adi";
        QTest::newRow("one site") << ""
                                  << "FFF-25"
                                  << "F4ABC_ZUZ_ADIF3_06_12_2026_FFF-0025.adi";
        QTest::newRow("since a day") << "02/01/16"
                                     << ""
                                     << "F4ABC_ZUZ_ADIF3_06_12_2026_since_02_01_2016.adi";
        QTest::newRow("since a day of the 1900s")
            << "31/12/99"
            << ""
            << "F4ABC_ZUZ_ADIF3_06_12_2026_since_31_12_1999.adi";
        QTest::newRow("both") << "02/01/16"
                              << "ONFF-0123"
                              << "F4ABC_ZUZ_ADIF3_06_12_2026_ONFF-0123_since_02_01_2016.adi";
    }

    void fileName()
    {
        QFETCH(QString, since);
        QFETCH(QString, reference);
        QFETCH(QString, name);
        // An empty column leaves the matching optional unset.
        Selection selection;
        if (!since.isEmpty())
            selection.since = since.toStdString();
        if (!reference.isEmpty())
            selection.reference = reference.toStdString();
        QCOMPARE(QString::fromStdString(StandardAdifExport::fileName(
                     "F4ABC", DateTime{2026, 12, 6, 10, 0, 0}, selection)),
                 name);
    }

    // since is inclusive: the row for the day itself keeps its contact. 01/01/10 together with
    // FFF-0025 keeps only ÉA1X, from 2016, because F5XYZ/P is from 2009 and DL1ABC from 1999. 49
    // stands for 2049, so no contact is selected.
    void selection_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("callsigns");
        QTest::newRow("everything")
            << ""
            << "" << QStringList{"F5XYZ/P", "DL1ABC", "ON4XYZ", "F1FT4", "\u00C9A1X"};
        QTest::newRow("one site") << ""
                                  << "FFF-0025" << QStringList{"F5XYZ/P", "DL1ABC", "\u00C9A1X"};
        QTest::newRow("one site, short number")
            << ""
            << "FFF-25" << QStringList{"F5XYZ/P", "DL1ABC", "\u00C9A1X"};
        QTest::newRow("since 2016") << "01/01/16"
                                    << "" << QStringList{"ON4XYZ", "\u00C9A1X"};
        QTest::newRow("the day itself") << "03/01/16"
                                        << "" << QStringList{"\u00C9A1X"};
        // 99 and 50 are 1999 and 1950: before 2009.
        QTest::newRow("since 2009") << "07/03/09"
                                    << "" << QStringList{"F5XYZ/P", "ON4XYZ", "\u00C9A1X"};
        QTest::newRow("since 1999")
            << "31/12/99"
            << "" << QStringList{"F5XYZ/P", "DL1ABC", "ON4XYZ", "\u00C9A1X"};
        QTest::newRow("since 1950")
            << "01/01/50"
            << "" << QStringList{"F5XYZ/P", "DL1ABC", "ON4XYZ", "F1FT4", "\u00C9A1X"};
        QTest::newRow("since 2049 (49 is 2049)") << "01/01/49"
                                                 << "" << QStringList{};
        QTest::newRow("site and date") << "01/01/10"
                                       << "FFF-0025" << QStringList{"\u00C9A1X"};
        QTest::newRow("another site") << ""
                                      << "DLFF-0001" << QStringList{};
    }

    void selection()
    {
        QFETCH(QString, since);
        QFETCH(QString, reference);
        QFETCH(QStringList, callsigns);
        Selection selection;
        if (!since.isEmpty())
            selection.since = since.toStdString();
        if (!reference.isEmpty())
            selection.reference = reference.toStdString();
        // Every row here is valid, so fault() must be empty before selects is checked.
        QVERIFY(!selection.fault());
        QStringList selected;
        for (const auto& line : Contacts) {
            if (selection.selects(line))
                selected << QString::fromLatin1(line.substr(0, 12)).trimmed();
        }
        QCOMPARE(selected, callsigns);
    }

    // Since is the fault for a date of the wrong shape, and ImpossibleSince for a date of the
    // right shape but no such calendar day. Reference is the fault for a reference with no number
    // or of another award.
    void selectionFaults_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("fault");
        QTest::newRow("date without separators") << "010116"
                                                 << "" << int(Selection::Fault::Since);
        QTest::newRow("date with letters") << "01/AB/16"
                                           << "" << int(Selection::Fault::Since);
        QTest::newRow("four-digit year") << "01/01/2016"
                                         << "" << int(Selection::Fault::Since);
        QTest::newRow("31 February") << "31/02/24"
                                     << "" << int(Selection::Fault::ImpossibleSince);
        QTest::newRow("29 February of a common year")
            << "29/02/23"
            << "" << int(Selection::Fault::ImpossibleSince);
        QTest::newRow("day 00") << "00/01/24"
                                << "" << int(Selection::Fault::ImpossibleSince);
        QTest::newRow("month 13") << "15/13/24"
                                  << "" << int(Selection::Fault::ImpossibleSince);
        QTest::newRow("reference without number") << ""
                                                  << "FFF" << int(Selection::Fault::Reference);
        QTest::newRow("reference of another award") << ""
                                                    << "F-0001" << int(Selection::Fault::Reference);
    }

    void selectionFaults()
    {
        QFETCH(QString, since);
        QFETCH(QString, reference);
        QFETCH(int, fault);
        Selection selection;
        if (!since.isEmpty())
            selection.since = since.toStdString();
        if (!reference.isEmpty())
            selection.reference = reference.toStdString();
        // value() needs fault() to hold a fault; each row here expects one.
        QCOMPARE(int(selection.fault().value()), fault);
    }

    void nothingSelected_writesNoFile()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        const LogFile log(folder, "F4ABC");
        test::writeLines(log.path(), Contacts);
        Selection selection;
        selection.reference = "DLFF-0001";
        const auto result = StandardAdifExport::exportLog(log, folder / "upload.adi", "F4ABC",
                                                          CreatedAt, selection);
        QCOMPARE(result.outcome, StandardAdifExport::Outcome::NothingSelected);
        // The folder holds only the log file, so no upload.adi was created.
        QCOMPARE(test::entriesOf(folder).size(), 1);
    }
};

// Runs every slot under a QCoreApplication. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(StandardAdifExportTest)
#include "tst_standard_adif_export.moc"
