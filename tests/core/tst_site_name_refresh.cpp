// The refresh of blank site names from the site list: only blank names, in capitals, cut
// to 60, columns 13 and 28 blanked, the log replaced whole.

#include "core/log/LogFile.h"
#include "core/log/SiteNameRefresh.h"
#include "core/sites/SiteList.h"
#include "support/FileFaults.h"
#include "support/LogLineBuilder.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;
using Lines = std::vector<std::string>;

namespace {

// Seventy letters, ten over the cut, so the refreshed name must be 60 capitals.
const std::string LongName(70, 'n');

// A site list: the revision, the titles, then reference;x;name;prefix lines.
const Lines Sites{
    "Rev 001 17/10/22",
    "Reference;Id;Nom;Prefixe;a;b;c;Continent",
    "FFF-0025;1;R\xE9serve du Marais;FFF;;;;EU",
    "FFF-0100;2;" + LongName + ";FFF;;;;EU",
    "ONFF-0001;3;Hautes Fagnes;ONFF;;;;EU",
    "FFF-0025;4;Second name;FFF;;;;EU",
    "FFF-0200;5;\x9Cuvre \xFF \xDF \xB5 \xF7 \x9A;FFF;;;;EU",
};

// Contact is const and shared by every row, so each builder call returns a new builder and leaves
// Contact as it was; rows add only the reference, site name and marks.
const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .callsign("F5XYZ")
                                         .date("12/03/16")
                                         .time("18:34")
                                         .mode("SSB")
                                         .band("14 Mhz")
                                         .reports("59", "57")
                                         .qslSent();

} // namespace

class SiteNameRefreshTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::filesystem::path folder() const { return m_dir.path().toStdString(); }
    SiteList sites() const { return SiteList(folder()); }

private slots:
    // Run before each test: the log is removed, which does not fail when it is already gone, and
    // the list is written again since a test deletes it.
    void init()
    {
        std::filesystem::remove(LogFile(folder(), "F4ABC").path());
        test::writeLines(sites().path(), Sites);
    }

    void refreshedText_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<std::string>("expected");

        QTest::newRow("blank name found, in capitals with accents")
            << Contact.reference("FFF-0025").line()
            << Contact.reference("FFF-0025").siteName("R\xC9SERVE DU MARAIS").line();
        QTest::newRow("capitals of the code page; none for sharp s, micro, division")
            << Contact.reference("FFF-0200").line()
            << Contact.reference("FFF-0200").siteName("\x8CUVRE \x9F \xDF \xB5 \xF7 \x8A").line();
        // A name already there wins over the one in the list.
        QTest::newRow("name already there is kept")
            << Contact.reference("FFF-0025").siteName("Mon site").line()
            << Contact.reference("FFF-0025").siteName("Mon site").line();
        QTest::newRow("reference not in the list stays blank")
            << Contact.reference("FFF-0999").line() << Contact.reference("FFF-0999").line();
        // FFF-25 is not padded to FFF-0025, so it finds nothing and the line comes back as it was.
        QTest::newRow("short number is not the list's form")
            << Contact.reference("FFF-25").line() << Contact.reference("FFF-25").line();
        QTest::newRow("long name cut to 60")
            << Contact.reference("FFF-0100").line()
            << Contact.reference("FFF-0100").siteName(std::string(60, 'N')).line();
        // The repeat mark is dropped and the first filler character, column 13, blanked, while
        // columns 14 to 17 stay as written.
        QTest::newRow("repeat mark and column 13 blanked, 14-17 kept")
            << Contact.reference("ONFF-0001").repeatMark().filler("XZUZ ").line()
            << Contact.reference("ONFF-0001").siteName("HAUTES FAGNES").filler(" ZUZ ").line();
        // The reference is trimmed for the lookup only: the line keeps it as written, leading
        // blank included.
        QTest::newRow("reference with blanks around is trimmed")
            << Contact.reference(" FFF-0025").line()
            << Contact.reference(" FFF-0025").siteName("R\xC9SERVE DU MARAIS").line();
    }

    void refreshedText()
    {
        QFETCH(std::string, line);
        QFETCH(std::string, expected);
        // refreshedText returns every line followed by CR LF, so one line comes back as the
        // expected text plus CR LF.
        QCOMPARE(SiteNameRefresh::refreshedText({line}, sites()), std::optional(expected + "\r\n"));
    }

    void RefreshSiteNames_rewritesTheLogAndLeavesNothingElse()
    {
        const LogFile log(folder(), "F4ABC");
        test::writeLines(log.path(), {Contact.reference("FFF-0025").repeatMark(),
                                      Contact.reference("FFF-0999")});

        // The first line gains its name and loses its repeat mark; FFF-0999, not in the list, is
        // kept as written.
        QCOMPARE(SiteNameRefresh::RefreshSiteNames(log, sites()).outcome,
                 SiteNameRefresh::Outcome::Done);
        const QByteArray once = test::readBytes(log.path());
        QCOMPARE(once, test::joinedWithCrLf(
                           {Contact.reference("FFF-0025").siteName("R\xC9SERVE DU MARAIS"),
                            Contact.reference("FFF-0999")}));
        // The log and its lock by their names on disk, which other running copies share.
        QCOMPARE(test::entriesOf(folder()),
                 (QStringList{"F4ABC_ZUZ.log", "F4ABC_ZUZ.log.lock",
                              QString::fromStdString(sites().path().filename())}));

        // A second run finds nothing more to do.
        QCOMPARE(SiteNameRefresh::RefreshSiteNames(log, sites()).outcome,
                 SiteNameRefresh::Outcome::Done);
        QCOMPARE(test::readBytes(log.path()), once);
    }

    void RefreshSiteNames_withoutTheSiteList_leavesTheLogAsItWas()
    {
        const LogFile log(folder(), "F4ABC");
        test::writeLines(log.path(), {Contact.reference("FFF-0025").repeatMark()});
        const QByteArray before = test::readBytes(log.path());
        // With the list gone the refresh reports SiteListUnreadable and the log stays byte for
        // byte as before.
        std::filesystem::remove(sites().path());

        QCOMPARE(SiteNameRefresh::RefreshSiteNames(log, sites()).outcome,
                 SiteNameRefresh::Outcome::SiteListUnreadable);
        QCOMPARE(test::readBytes(log.path()), before);
    }
};

QTEST_GUILESS_MAIN(SiteNameRefreshTest)
#include "tst_site_name_refresh.moc"
