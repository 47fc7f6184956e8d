// The contacted-sites list: its lines, order, choice of line and count, and its report
// file and printout in each language.

#include "core/reports/ContactedSites.h"
#include "core/reports/ContactedSitesReport.h"
#include "support/LogLineBuilder.h"
#include "support/RecordingPrinter.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace zuz;
using Lines = std::vector<std::string>;

// Registers the vector of log lines as a metatype so that sites_data can carry whole logs through
// QTest columns and QFETCH. Language is registered for the same reason, for fileNameAndTitle_data.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(zuz::Language)

namespace {

// The contacts of the tests, each with its callsign and reference, some with a tag.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .date("12/03/16")
                                         .time("18:34")
                                         .mode("SSB")
                                         .band("14 Mhz")
                                         .reports("59", "57")
                                         .siteName("MARAIS DE LA VILAINE")
                                         .qslReceived();

// The reference and callsign a site line shows, "FFF-0025 KA".
std::string shown(const std::string& siteLine)
{
    // Cuts a field out by its 1-based starting column and its width, then drops trailing blanks. A
    // field made only of blanks comes back empty, because find_last_not_of gives npos and npos + 1
    // wraps to 0. On the line of siteLine_keepsTheFieldsAtFixedPlaces, columns 7 to 10 hold "ZUZ
    // ", 12 to 21 hold "FFF-0025  " and 23 to 34 hold "F5XYZ       ", which give "ZUZ", "FFF-0025"
    // and "F5XYZ".
    auto field = [&](std::size_t start, std::size_t width) {
        std::string text = siteLine.substr(start - 1, width);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    // Joins tag, reference and callsign with bars, the form that every row of sites_data expects.
    // A blank reference and callsign therefore show as "ZUZ||".
    return field(7, 4) + "|" + field(12, 10) + "|" + field(23, 12);
}

// Runs the real list builder over a log and keeps only the three shown fields of each result. The
// rows can then check which entry was chosen without restating the date, reports and site name
// that every contact shares.
Lines shownSites(const Lines& log)
{
    Lines sites;
    for (const auto& line : ContactedSites::Charger_Sites_Contactes(log))
        sites.push_back(shown(line));
    return sites;
}

// A fixed heading, so the file names and titles of these tests are known in advance. The same date
// text appears in each file name, with its slashes turned into underscores.
ContactedSitesReport::Heading heading(Language language)
{
    return {"CALL", language, DateTime{2026, 12, 6, 9, 30, 0}, "06/12/2026"};
}

// Twenty blanks that open every title, saved or printed, ahead of the wording that each language
// adds.
const std::string Twenty(20, ' ');

} // namespace

class ContactedSitesTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole test object. init empties it before each test, so a file
    // left by one save cannot show up in the next test's listing.
    QTemporaryDir m_dir;
    std::filesystem::path folder() const { return m_dir.path().toStdString(); }

    // Sorted because directory_iterator yields entries in no set order, and the result is compared
    // with fixed lists.
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private slots:
    // QtTest calls this before every test function. Removing each entry leaves the folder itself
    // in place for the next save. Only files are expected here, since std::filesystem::remove
    // deletes a file or an empty folder and nothing more.
    void init()
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            std::filesystem::remove(entry.path());
    }

    void siteLine_keepsTheFieldsAtFixedPlaces()
    {
        const std::string line = ContactedSites::siteLine(
            Contact.callsign("F5XYZ").reference("FFF-0025").tag("ZUZ ").line());
        // Piece by piece: blanks, then each field in its own width.
        const std::string siteName = "MARAIS DE LA VILAINE" + std::string(40, ' ');
        // Built piece by piece so each width shows: tag 4, reference 10, callsign 12, date 8, time
        // 5, mode 3, band 7, each report 3, site name 60, and one column per QSL flag, with two
        // blanks between most fields. The received QSL shows "*" and the sent one a blank. Summed,
        // 6 + 4 + 1 + 10 + 1 + 12 and so on make the 143 checked below.
        const std::string expected = std::string(6, ' ') + "ZUZ " + " " + "FFF-0025  " + " " +
                                     "F5XYZ       " + "  " + "12/03/16" + "  " + "18:34" + "  " +
                                     "SSB" + "  " + "14 Mhz " + "  " + "59 " + "  " + "57 " + "  " +
                                     siteName + "  " + "*" + "  " + " ";
        QCOMPARE(line, expected);
        QCOMPARE(line.size(), std::size_t(143));
        // The key is columns 7 to 21: tag plus reference, without the callsign. This is why
        // contacts with different callsigns at one reference fold into one entry.
        QCOMPARE(std::string(ContactedSites::siteKey(line)), std::string("ZUZ  FFF-0025  "));
    }

    void sites_data()
    {
        QTest::addColumn<Lines>("log");
        QTest::addColumn<Lines>("sites");
        QTest::newRow("empty log") << Lines{} << Lines{};
        // Entries come out by reference, FFF-0003 before FFF-0025. The three contacts at FFF-0025
        // give one entry, shown with KA even though KB comes first in the log.
        QTest::newRow("alphabetically first callsign shows a site twice contacted")
            << Lines{Contact.callsign("KB").reference("FFF-0025"),
                     Contact.callsign("KA").reference("FFF-0025"),
                     Contact.callsign("KB").reference("FFF-0025"),
                     Contact.callsign("KC").reference("FFF-0003")}
            << Lines{"ZUZ|FFF-0003|KC", "ZUZ|FFF-0025|KA"};
        // A plain byte order would keep KB, since 'K' (0x4B) sorts before 'k' (0x6B). Folding case
        // puts ka ahead of KB, so ka is the callsign shown.
        QTest::newRow("letter case ignored in the order")
            << Lines{Contact.callsign("KB").reference("FFF-0025"),
                     Contact.callsign("ka").reference("FFF-0025")}
            << Lines{"ZUZ|FFF-0025|ka"};
        // A sorted log in which one contact was then modified (or added) in the entry
        // window: that line's blank tag must not put it first nor make a site of its own.
        QTest::newRow("blank tag of the entry window among sorted lines")
            << Lines{Contact.callsign("KA").reference("FFF-0003").tag("ZUZ "),
                     Contact.callsign("KB").reference("FFF-0025").tag("ZUZ "),
                     Contact.callsign("KC").reference("IFF-0001").tag("ZUZ "),
                     Contact.callsign("KZ").reference("IFF-0001"),
                     Contact.callsign("KA").reference("ONFF-0001")}
            << Lines{"ZUZ|FFF-0003|KA", "ZUZ|FFF-0025|KB", "ZUZ|IFF-0001|KC", "ZUZ|ONFF-0001|KA"};
        // The contact without a tag and the one tagged ZUZ share a key, so they make one entry. KA
        // wins on callsign order, and the entry shows the ZUZ tag.
        QTest::newRow("blank tag and ZUZ tag, one site")
            << Lines{Contact.callsign("KB").reference("FFF-0025").tag("ZUZ "),
                     Contact.callsign("KA").reference("FFF-0025")}
            << Lines{"ZUZ|FFF-0025|KA"};
        // A tag other than ZUZ keeps its own key, so WCA and ZUZ at one reference give two
        // entries, with WCA first.
        QTest::newRow("another tag stays apart")
            << Lines{Contact.callsign("KB").reference("FFF-0025").tag("WCA "),
                     Contact.callsign("KA").reference("FFF-0025")}
            << Lines{"WCA|FFF-0025|KB", "ZUZ|FFF-0025|KA"};
        // References are compared as written, not as numbers: "FFF-0025" sorts before "FFF-25"
        // because '0' comes before '2'.
        QTest::newRow("numbers as written: FFF-25 is another entry")
            << Lines{Contact.callsign("KA").reference("FFF-25"),
                     Contact.callsign("KB").reference("FFF-0025")}
            << Lines{"ZUZ|FFF-0025|KB", "ZUZ|FFF-25|KA"};
        // A five-letter prefix, with its dash and four digits, fills the ten columns of the
        // reference exactly, so nothing is cut off.
        QTest::newRow("five-letter prefixes keep their last digit")
            << Lines{Contact.callsign("KA").reference("3D2FF-0001"),
                     Contact.callsign("KB").reference("3D2FF-0002")}
            << Lines{"ZUZ|3D2FF-0001|KA", "ZUZ|3D2FF-0002|KB"};
        // An empty line still yields an entry with a blank reference and callsign, and that entry
        // sorts ahead of every named site.
        QTest::newRow("blank line still counts")
            << Lines{"", Contact.callsign("KA").reference("FFF-0001")}
            << Lines{"ZUZ||", "ZUZ|FFF-0001|KA"};
    }

    void sites()
    {
        QFETCH(Lines, log);
        QFETCH(Lines, sites);
        QCOMPARE(shownSites(log), sites);
    }

    // KB and kb at one site fold to the same text, and the tie is broken on the raw bytes. So KB
    // is kept whichever line comes first, and the whole list must come out byte for byte the same
    // from the reversed log.
    void sameLinesInAnotherOrder_giveTheSameList()
    {
        const Lines log{Contact.callsign("KB").reference("FFF-0025"),
                        Contact.callsign("kb").reference("FFF-0025"),
                        Contact.callsign("KA").reference("ONFF-0001").tag("ZUZ "),
                        Contact.callsign("KA").reference("FFF-0003")};
        Lines reversed(log.rbegin(), log.rend());
        QCOMPARE(ContactedSites::Charger_Sites_Contactes(reversed),
                 ContactedSites::Charger_Sites_Contactes(log));
    }

    // The list is built group by group; it must equal the plain walk of the whole sorted
    // list, keys that differ only in letter case included.
    void sameListAsSortingEveryLine()
    {
        Lines log;
        const std::vector<std::string> references{"FFF-0025", "fff-0025",  "FFF-0003",
                                                  "Fff-0003", "ONFF-0001", "3D2FF-0001"};
        const std::vector<std::string> callsigns{"KB", "ka", "KC", "k_a", "KA", "kd"};
        // Thirty-six lines cover every pairing: i % 6 picks the callsign and i / 6 % 6 picks the
        // reference. For example, i = 4 gives KA at FFF-0025, and i = 7 gives ka at fff-0025.
        // Every fourth line (i % 4 == 0) carries the ZUZ tag; the others carry a blank one.
        for (std::size_t i = 0; i < 36; ++i)
            log.push_back(Contact.callsign(callsigns[i % 6])
                              .reference(references[i / 6 % 6])
                              .tag(i % 4 ? "    " : "ZUZ "));
        Lines expected;
        for (const auto& line : log)
            expected.push_back(ContactedSites::siteLine(line));
        // Lowers each byte through unsigned char, since std::tolower on a negative char is
        // undefined.
        const auto fold = [](std::string text) {
            for (char& c : text)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        // Orders by the folded line and, on a tie, by the raw bytes, so "KA" comes before "ka"
        // where the rest of the line is equal.
        std::sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            return fold(a) != fold(b) ? fold(a) < fold(b) : a < b;
        });
        // std::unique drops a line only when its key equals the key of the line kept just before
        // it. Keys that differ only in case, such as FFF-0025 and fff-0025, are unequal and stay
        // separate entries.
        expected.erase(std::unique(expected.begin(), expected.end(),
                                   [](const auto& a, const auto& b) {
                                       return ContactedSites::siteKey(a) ==
                                              ContactedSites::siteKey(b);
                                   }),
                       expected.end());
        QCOMPARE(ContactedSites::Charger_Sites_Contactes(log), expected);
    }

    void countCaption_isFrench()
    {
        // The caption is a blank, the number, then the French words, even for zero.
        QCOMPARE(ContactedSites::countCaption(0), std::string(" 0 sites contactés"));
        QCOMPARE(ContactedSites::countCaption(12), std::string(" 12 sites contactés"));
    }

    void fileNameAndTitle_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // The French and English titles begin with a blank and the Italian one does not. Each is
        // still preceded by Twenty when compared.
        QTest::newRow("French")
            << Language::Francais << "CALL_Sites_ZUZ_Contactes_06_12_2026.txt"
            << " Sites ZUZ contactés par CALL au 06/12/2026 par ordre alphanumerique";
        QTest::newRow("Italian")
            << Language::Italien << "CALL_Sito_ZUZ_Collegati_06_12_2026.txt"
            << "Sito ZUZ collegati da CALL al 06/12/2026 in ordine alfanumerico";
        QTest::newRow("English")
            << Language::Anglais << "CALL_Sites_ZUZ_Contacted_06_12_2026.txt"
            << " Sites ZUZ contacted by CALL at 06/12/2026 by alphanumeric order";
    }

    void fileNameAndTitle()
    {
        QFETCH(Language, language);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(QString::fromStdString(ContactedSitesReport::fileName(heading(language))), name);
        QCOMPARE(QString::fromStdString(ContactedSitesReport::title(heading(language))),
                 QString::fromStdString(Twenty) + title);
    }

    void save_writesTheWholeReportIn8Bits()
    {
        const Lines sites =
            ContactedSites::Charger_Sites_Contactes({Contact.callsign("KA").reference("FFF-0025")});
        const auto saved = ContactedSitesReport::Enregistrer_Sites_Contactes(
            folder(), heading(Language::Francais), sites);
        QVERIFY(saved.written);
        QCOMPARE(ContactedSitesReport::savedMessage(Language::Francais, saved),
                 "Le fichier a été enregistré sous le nom : " +
                     (folder() / "CALL_Sites_ZUZ_Contactes_06_12_2026.txt").string());
        // Each accented letter is expected as a single byte (the \xE9 escapes), which checks that
        // the file is written one byte per character. The lines are: title, blank line, column
        // header, blank line, the one site line and a last empty one, joined with CR LF.
        const QByteArray expected = test::joinedWithCrLf(
            {Twenty + " Sites ZUZ contact\xE9s par CALL au 06/12/2026 par ordre alphanumerique", "",
             "        R\xE9"
             "f\xE9rence     Indicatif       Date     QTR   Mode  Bande   RstR "
             "RstE        Nom du Site                                          QSLR QSLE",
             "", sites.front(), ""});
        QCOMPARE(test::readBytes(saved.path), expected);
    }

    void save_withoutSites_keepsTitleAndHeader()
    {
        const auto saved = ContactedSitesReport::Enregistrer_Sites_Contactes(
            folder(), heading(Language::Anglais), {});
        QVERIFY(saved.written);
        const QByteArray bytes = test::readBytes(saved.path);
        // Five line ends even with no sites, so the title and column header are still written.
        QCOMPARE(bytes.count("\r\n"), 5);
        QVERIFY(bytes.startsWith(QByteArray::fromStdString(
            Twenty + " Sites ZUZ contacted by CALL at 06/12/2026 by alphanumeric order\r\n")));
    }

    // The second French save of the same day leaves one file holding only the second list, so it
    // replaced the first. The Italian save names its file in Italian, so both files stay side by
    // side.
    void sameDaySave_replacesOnlyTheSameLanguage()
    {
        const auto first =
            ContactedSites::Charger_Sites_Contactes({Contact.callsign("KA").reference("FFF-0001")});
        const auto second =
            ContactedSites::Charger_Sites_Contactes({Contact.callsign("KB").reference("FFF-0002")});
        ContactedSitesReport::Enregistrer_Sites_Contactes(folder(), heading(Language::Francais),
                                                          first);
        const auto saved = ContactedSitesReport::Enregistrer_Sites_Contactes(
            folder(), heading(Language::Francais), second);
        QCOMPARE(filesInFolder(), Lines{"CALL_Sites_ZUZ_Contactes_06_12_2026.txt"});
        QVERIFY(test::readBytes(saved.path).contains("KB"));
        QVERIFY(!test::readBytes(saved.path).contains("KA"));

        ContactedSitesReport::Enregistrer_Sites_Contactes(folder(), heading(Language::Italien),
                                                          first);
        QCOMPARE(filesInFolder(), (Lines{"CALL_Sites_ZUZ_Contactes_06_12_2026.txt",
                                         "CALL_Sito_ZUZ_Collegati_06_12_2026.txt"}));
    }

    // The missing folder is not created and nothing is written, yet the message still names the
    // path that was tried and the cause of the failure.
    void unwritableFolder_writesNothingAndSaysWhere()
    {
        const std::filesystem::path missing = folder() / "missing";
        const auto saved = ContactedSitesReport::Enregistrer_Sites_Contactes(
            missing, heading(Language::Anglais), {});
        QVERIFY(!saved.written);
        QVERIFY(!std::filesystem::exists(missing));
        QCOMPARE(ContactedSitesReport::savedMessage(Language::Anglais, saved),
                 "The list could not be saved; no file was written: " + saved.path.string() +
                     "\nCause: file or folder not found (No such file or directory)");
    }

    // The recording printer keeps the lines sent to it and the font set on it. The printed lines
    // follow the saved layout with one more empty line at the end, and the English header reads
    // "Site name" and "QSLS".
    void print_sendsTitleHeaderAndSitesInCourierNewBold6()
    {
        const Lines sites =
            ContactedSites::Charger_Sites_Contactes({Contact.callsign("KA").reference("FFF-0025")});
        test::RecordingPrinter printer;
        const auto outcome = ContactedSitesReport::Imprimer_Sites_Contactes(
            printer, heading(Language::Anglais), sites);
        QCOMPARE(outcome, ReportPrinter::Outcome::Printed);
        QCOMPARE(
            printer.printed,
            (Lines{Twenty + " Sites ZUZ contacted by CALL at 06/12/2026 by alphanumeric order", "",
                   "        Reference     Indicatif       Date     QTR   Mode  Band    RstR "
                   "RstE       Site name                                             QSLR QSLS",
                   "", sites.front(), "", ""}));
        QCOMPARE(printer.font.family, std::string("Courier New"));
        QCOMPARE(printer.font.pointSize, 6);
        QVERIFY(printer.font.bold);
    }
};

// QTEST_GUILESS_MAIN builds main on a QCoreApplication, which is enough for tests that open no
// window.
QTEST_GUILESS_MAIN(ContactedSitesTest)
#include "tst_contacted_sites.moc"
