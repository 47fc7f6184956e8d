// The ADIF import: a table of small files (tests/data/adif_import/<case>/input.adi) each
// imported into an empty log and compared with expected.log, with the defaults counted
// and the records refused; files without records; a stop half-way; the round trip from
// the export.

#include "core/adif/AdifExport.h"
#include "core/adif/AdifImport.h"
#include "core/common/TextFile.h"
#include "core/log/LogFile.h"
#include "core/log/LogSort.h"
#include "core/log/LoggedContacts.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/sites/SiteList.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace zuz;
using Lines = std::vector<std::string>;
using Defaults = AdifImport::DefaultCounts;

namespace {

// Each case folder holds input.adi and expected.log. The site list sits at the top of Cases and is
// shared by every case.
const std::filesystem::path Cases = std::filesystem::path(ZUZ_TEST_DATA_DIR) / "adif_import";
constexpr const char* Callsign = "F4ABC";

// A program folder with the cases' site list and an empty log.
struct Folder {
    // Members are initialised in declaration order: the temporary dir first, then path from it,
    // then log and sites, which both need path. Reordering them would build the log on an empty
    // path. The dir and its contents go when the Folder is destroyed.
    QTemporaryDir dir;
    std::filesystem::path path{dir.path().toStdString()};
    LogFile log{path, Callsign};
    SiteList sites{path};

    // The site list is copied in before anything is imported, because imports look up references
    // and site names in it. CreateLogFile leaves an empty log, which the tests below check as size
    // 0.
    Folder()
    {
        std::filesystem::copy(Cases / SiteList::FileName, path);
        log.CreateLogFile();
    }

    AdifImport::Report import(const std::filesystem::path& file,
                              const AdifImport::Progress& progress = {})
    {
        return AdifImport::importFile(file, log, sites, progress);
    }

    // If the file cannot be opened, nothing is written, yet the path is still returned. An import
    // would then find the file absent.
    std::filesystem::path write(const std::string& name, const QByteArray& content) const
    {
        QFile file(QString::fromStdString((path / name).string()));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path / name;
    }
};

// Contact is const, so each chained call below works on a copy. Every test adds its own callsign,
// date, mode and band without changing this shared base of reference, time, reports and QSL.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().reference("FFF-0025").time("09:41").reports("599", "57").qslReceived();

} // namespace

class AdifImportTest : public QObject {
    Q_OBJECT

private slots:
    void importFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Defaults>("defaults");
        QTest::addColumn<int>("refused");

        const Defaults none;
        // The missing_fields case has two records lacking each of date, time, callsign and band.
        // Each default is counted once per record that needed it.
        const Defaults allDefaultsTwice{{TextId::AdifDateMissing, 2},
                                        {TextId::AdifTimeMissing, 2},
                                        {TextId::AdifCallsignMissing, 2},
                                        {TextId::AdifBandMissing, 2}};
        QTest::newRow("dates and times in both forms") << "dates_and_times" << none << 0;
        QTest::newRow("frequency without band")
            << "freq_only" << Defaults{{TextId::AdifBandMissing, 1}} << 0;
        QTest::newRow("missing and unusable fields") << "missing_fields" << allDefaultsTwice << 0;
        QTest::newRow("lower-case tags, 8-bit text") << "lower_case_and_8_bit" << none << 0;
        QTest::newRow("no header, several records per line")
            << "several_records_per_line" << none << 0;
        QTest::newRow("exact field names, SIG_INFO before SIG") << "exact_field_names" << none << 0;
        QTest::newRow("programme in SIG, _REF fields, MY_ fields ignored")
            << "standard_references" << none << 1;
        QTest::newRow("value holding < > and a line break") << "value_with_angle" << none << 0;
        // Refused records are counted, not written. Here six records carry references that are not
        // of this award.
        QTest::newRow("references not of this award refused") << "refused" << none << 6;
        QTest::newRow("specifiers without length, text after the last record")
            << "no_length_specifier" << none << 0;
        QTest::newRow("UTF-8 with byte-order mark, length in bytes") << "utf8_bom" << none << 0;
        QTest::newRow("UTF-8 without mark, length in characters") << "utf8_no_bom" << none << 0;
        QTest::newRow("values longer than their columns") << "long_values" << none << 0;
        QTest::newRow("modes the log can hold, RTTY, SUBMODE") << "modes" << none << 0;
        // Files as general-purpose loggers write them: no reference of this award anywhere.
        QTest::newRow("other logger: UTF-8 mark, # comments, value longer than declared")
            << "other_logger_bom_comments" << none << 3;
        QTest::newRow("other logger: CR LF, mixed case, APP_ fields, closing APP_..._EOF")
            << "other_logger_crlf_app_fields" << none << 3;
        QTest::newRow("other logger: header of text alone, records indented")
            << "other_logger_indented_records" << none << 3;
    }

    void importFile()
    {
        QFETCH(QString, name);
        QFETCH(Defaults, defaults);
        QFETCH(int, refused);
        const auto folder = Cases / name.toStdString();
        Folder f;

        // The log starts empty, so expected.log is the whole result of the conversion and sort.
        const auto report = f.import(folder / "input.adi");

        QCOMPARE(report.outcome, AdifImport::Outcome::Done);
        QCOMPARE(test::readBytes(f.log.path()), test::readBytes(folder / "expected.log"));
        QVERIFY(report.defaults == defaults);
        QCOMPARE(int(report.refused), refused);
        // Every record is either imported or refused. None of these files may hold a duplicate, or
        // this sum would fall short.
        QCOMPARE(int(report.records), int(report.imported) + refused);
    }

    // The log is written out of order (2030 before 2010) to show that the import sorts the whole
    // log, old lines included, and not only the lines it adds.
    void importFile_addsToTheLogAndSortsIt()
    {
        Folder f;
        const std::string earlier =
            Contact.callsign("F1AAA").date("01/01/10").mode("SSB").band("14 Mhz");
        const std::string later =
            Contact.callsign("F2BBB").date("01/01/30").mode("SSB").band("14 Mhz");
        test::writeLines(f.log.path(), {later, earlier});

        QCOMPARE(f.import(Cases / "dates_and_times" / "input.adi").outcome,
                 AdifImport::Outcome::Done);

        // The imported contacts of 2010 fall between the two, which come out as the sort
        // writes them.
        const auto sorted = LogSort::sortedLines({earlier, later});
        // Expected bytes: the earlier log line, then the case's expected.log, then the later line,
        // each line ending in CR LF.
        QCOMPARE(test::readBytes(f.log.path()),
                 test::joinedWithCrLf({sorted[0]}) +
                     test::readBytes(Cases / "dates_and_times" / "expected.log") +
                     test::joinedWithCrLf({sorted[1]}));
    }

    // A record is the contact of a log line when callsign, site (four-digit form), date,
    // minute, band and mode agree, letter case aside: it is counted and not added; so is a
    // record repeated in the file. Anything else that differs makes another contact.
    void importFile_addsEachContactOnce_data()
    {
        QTest::addColumn<QByteArray>("record"); // imported twice in one file
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("duplicates");
        // This record is the log line written in the test below. QSO_DATE 20160312 matches the log
        // date 12/03/16, TIME_ON 1834 matches 18:34, and BAND 20M matches 14 Mhz.
        const QByteArray logged = "<CALL:5>F5XYZ <QSO_DATE:8>20160312 <TIME_ON:4>1834 "
                                  "<BAND:3>20M <MODE:2>CW <SIG:8>FFF-0025 ";
        // Both copies match the existing line, so nothing is added and both count as duplicates.
        QTest::newRow("the logged contact") << logged + "<EOR>" << 0 << 2;
        // The record is in lower case, with seconds (183459 is still minute 18:34) and FREQ 14.020
        // instead of BAND. Its reference FFF-25 has a short form. It still matches the logged
        // contact.
        QTest::newRow("seconds, reports, QSL and name aside")
            << QByteArray("<call:5>f5xyz <qso_date:8>20160312 <time_on:6>183459 <freq:6>14.020 "
                          "<mode:2>cw <rst_sent:3>559 <qsl_rcvd:1>Y <sig:6>FFF-25 "
                          "<sig_info:5>ETANG <eor>")
            << 0 << 2;
        QTest::newRow("three-digit reference")
            << QByteArray(logged).replace("<SIG:8>FFF-0025", "<SIG:7>FFF-025") + "<EOR>" << 0 << 2;
        // A changed key field makes a new contact. The first copy is added, and the second copy
        // then duplicates it, giving 1 and 1.
        QTest::newRow("another callsign")
            << QByteArray(logged).replace("F5XYZ", "F5XYA") + "<EOR>" << 1 << 1;
        QTest::newRow("another site")
            << QByteArray(logged).replace("FFF-0025", "FFF-0026") + "<EOR>" << 1 << 1;
        QTest::newRow("another day")
            << QByteArray(logged).replace("20160312", "20160313") + "<EOR>" << 1 << 1;
        QTest::newRow("another minute")
            << QByteArray(logged).replace("1834", "1835") + "<EOR>" << 1 << 1;
        QTest::newRow("another band")
            << QByteArray(logged).replace("20M", "40M") + "<EOR>" << 1 << 1;
        QTest::newRow("another mode")
            << QByteArray(logged).replace("<MODE:2>CW", "<MODE:3>SSB") + "<EOR>" << 1 << 1;
        // A default may stand for any value: such records are all kept.
        QTest::newRow("no date") << QByteArray(logged).replace("<QSO_DATE:8>20160312", "") + "<EOR>"
                                 << 2 << 0;
        QTest::newRow("no callsign")
            << QByteArray(logged).replace("<CALL:5>F5XYZ", "") + "<EOR>" << 2 << 0;
    }

    void importFile_addsEachContactOnce()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, imported);
        QFETCH(int, duplicates);
        Folder f;
        const std::string logged = Contact.callsign("F5XYZ")
                                       .reference("FFF-0025")
                                       .date("12/03/16")
                                       .time("18:34")
                                       .mode("CW")
                                       .band("14 Mhz");
        test::writeLines(f.log.path(), {logged});

        const auto report =
            f.import(f.write("twice.adi", "<EOH>\r\n" + record + "\r\n" + record + "\r\n"));

        QCOMPARE(report.outcome, AdifImport::Outcome::Done);
        QCOMPARE(int(report.records), 2);
        QCOMPARE(int(report.imported), imported);
        QCOMPARE(int(report.duplicates), duplicates);
        // The log holds the one line written beforehand plus every imported contact.
        QCOMPARE(f.log.readLines()->size(), std::size_t(1 + imported));
    }

    // The look-up keeps telling contacts apart as it grows: 20,000 contacts that differ in
    // one field or another, every one found again with its callsign in small letters and
    // its reference in the four-digit form.
    void loggedContacts_findEachContactAgainAsTheyGrow()
    {
        // contact(i) gives callsign F<i/100>AB and reference FFF-<i%100>. For example, i = 12345
        // gives F123AB and FFF-45, odd so 10:15, 12345 % 4 = 1 so SSB, 12345 % 8 = 1 so 14 Mhz.
        // Since i/100 and i%100 together fix i, all 20,000 contacts differ.
        const auto contact = [](int i, bool small, bool fourDigits) {
            std::string callsign = "F" + std::to_string(i / 100) + "AB";
            if (small)
                std::transform(callsign.begin(), callsign.end(), callsign.begin(),
                               [](char c) { return char(std::tolower(c)); });
            const std::string reference = "FFF-" + std::to_string(i % 100);
            return Contact.callsign(callsign)
                .reference(fourDigits ? Reference::NormaliseReference(reference) : reference)
                .date("01/01/16")
                .time(i % 2 ? "10:15" : "10:16")
                .mode(i % 4 < 2 ? "SSB" : "CW")
                .band(i % 8 < 4 ? "14 Mhz" : "7.0 Mhz")
                .line();
        };
        LoggedContacts logged;
        for (int i = 0; i < 20000; ++i)
            QVERIFY(logged.add(contact(i, false, false)));
        for (int i = 0; i < 20000; ++i)
            QVERIFY(!logged.add(contact(i, true, true)));
        QCOMPARE(logged.size(), std::size_t(20000));
    }

    void importFile_withoutRecords_leavesTheLog_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Text alone, a header alone followed by a blank line, and a file of zero bytes all count
        // as having no record.
        QTest::newRow("text alone") << QByteArray("exported by hand\r\nnothing here\r\n");
        QTest::newRow("header alone") << QByteArray("header\r\n<PROGRAMID:4>Test <EOH>\r\n   \r\n");
        QTest::newRow("empty file") << QByteArray();
    }

    void importFile_withoutRecords_leavesTheLog()
    {
        QFETCH(QByteArray, content);
        Folder f;
        const std::string line =
            Contact.callsign("F2BBB").date("01/01/30").mode("SSB").band("14 Mhz");
        test::writeLines(f.log.path(), {line});

        const auto report = f.import(f.write("empty.adi", content));

        QCOMPARE(report.outcome, AdifImport::Outcome::NoRecord);
        // With no record, the existing line stays byte for byte as it was, and is not re-sorted or
        // rewritten differently.
        QCOMPARE(test::readBytes(f.log.path()), test::joinedWithCrLf({line}));
    }

    void importFile_unreadable_writesNothing()
    {
        Folder f;
        // The absent file is reported as unreadable, and the empty log stays at zero bytes.
        QCOMPARE(f.import(f.path / "absent.adi").outcome, AdifImport::Outcome::FileUnreadable);
        QCOMPARE(std::filesystem::file_size(f.log.path()), std::uintmax_t(0));
    }

    void importFile_stopped_writesNothing()
    {
        Folder f;
        QByteArray many;
        // 500 records give the progress callback enough steps to be called several times before
        // the import ends.
        for (int i = 0; i < 500; ++i)
            many += "<CALL:5>F4AAA <QSO_DATE:8>20101015 <TIME_ON:4>1838 <BAND:3>20M "
                    "<SIG:8>FFF-0025 <EOR>\r\n";
        int calls = 0;
        bool inRange = true;
        const auto report =
            f.import(f.write("many.adi", many), [&](std::size_t done, std::size_t total) -> bool {
                // done must never exceed total on any call, checked across all calls.
                inRange = inRange && done <= total;
                return ++calls < 3;
            });

        QCOMPARE(report.outcome, AdifImport::Outcome::Cancelled);
        QCOMPARE(calls, 3);
        QVERIFY(inRange);
        QCOMPARE(std::filesystem::file_size(f.log.path()), std::uintmax_t(0));
    }

    void exportThenImport_givesTheSameContacts()
    {
        Folder f;
        const Lines contacts{
            Contact.callsign("F5XYZ/P")
                .date("07/03/09")
                .mode("SSB")
                .band("14 Mhz")
                .siteName("R\xC9SERVE DU MARAIS"),
            Contact.callsign("DL1ABC")
                .date("31/12/15")
                .mode("CW")
                .band("7.0 Mhz")
                .siteName("FORET NOIRE"),
            Contact.callsign("ON4XYZ").date("01/01/16").mode("SSB").band("432 Mhz"),
            // Every mode of the entry list comes back as it went.
            Contact.callsign("F1FM")
                .date("02/01/16")
                .mode("FM")
                .band("144 Mhz")
                .siteName("FORET NOIRE"),
            Contact.callsign("F1PSK")
                .date("03/01/16")
                .mode("PSK")
                .band("14 Mhz")
                .siteName("FORET NOIRE"),
            Contact.callsign("F1TTY")
                .date("04/01/16")
                .mode("TTY")
                .band("14 Mhz")
                .siteName("FORET NOIRE")};
        // The source log belongs to F5XYZ and sits in the same folder as the empty F4ABC log,
        // which receives the import.
        const LogFile source(f.path, "F5XYZ");
        test::writeLines(source.path(), contacts);
        QCOMPARE(
            AdifExport::exportLog(source, f.path, "export.adi", "F5XYZ", Language::Anglais).outcome,
            AdifExport::Outcome::Done);

        const auto report = f.import(f.path / "export.adi");
        QCOMPARE(report.outcome, AdifImport::Outcome::Done);

        // The name left blank in the log is found in the site list on the way back.
        Lines expected = LogSort::sortedLines(contacts);
        for (auto& line : expected)
            if (line.starts_with("ON4XYZ"))
                line.replace(63, 20, "MARAIS DE LA VILAINE");
        QCOMPARE(test::readBytes(f.log.path()), test::joinedWithCrLf(expected));
        // No default is needed, since every field the export wrote comes back.
        QVERIFY(report.defaults.empty());
    }

    // A file cut anywhere (inside a specifier, a declared length, a UTF-8 character) still
    // gives whole log lines.
    void cutFiles_giveWholeLines()
    {
        Folder f;
        // Two case files are joined, so the cuts also fall between a file with a byte-order mark
        // and one whose specifiers lack lengths. Every length from 0 bytes to the whole is tried.
        const QByteArray whole = test::readBytes(Cases / "utf8_bom" / "input.adi") +
                                 test::readBytes(Cases / "no_length_specifier" / "input.adi");
        for (qsizetype size = 0; size <= whole.size(); ++size) {
            // A fresh LoggedContacts for each cut keeps contacts from earlier cuts from being
            // taken as duplicates.
            LoggedContacts logged;
            const auto conversion =
                AdifImport::convertText(whole.left(size).toStdString(), f.sites, {}, logged);
            for (const auto& line : textfile::splitLines(conversion.text))
                QCOMPARE(line.size(), QsoRecord::LineWidth);
        }
    }

    void isAwardReference_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Together the rows pin the rule. Three to five capital letters or digits come before the
        // dash and end in FF (FFF, ONFF and 3D2FF pass, FF and ABCDFF fail). One to four digits
        // follow the dash.
        QTest::newRow("four digits") << "FFF-0025" << true;
        QTest::newRow("one digit") << "ONFF-1" << true;
        QTest::newRow("digits in the prefix") << "3D2FF-0001" << true;
        QTest::newRow("prefix of six") << "ABCDFF-0001" << false;
        QTest::newRow("prefix without FF") << "K-1234" << false;
        QTest::newRow("FF alone") << "FF-0001" << false;
        QTest::newRow("five digits") << "FFF-00251" << false;
        QTest::newRow("no digits") << "FFF-" << false;
        QTest::newRow("letter in the number") << "FFF-00A5" << false;
        QTest::newRow("small letters") << "fff-0025" << false;
        QTest::newRow("no dash") << "FFF0025" << false;
    }

    void isAwardReference()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Reference::isAwardReference(text.toStdString()), valid);
    }
};

// QTEST_GUILESS_MAIN runs every private slot with a core application and no GUI.
QTEST_GUILESS_MAIN(AdifImportTest)
#include "tst_adif_import.moc"
