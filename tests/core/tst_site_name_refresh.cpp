// The refresh of blank site names from the site list: only blank names, in capitals, cut
// to 60, columns 13 and 28 blanked, the log replaced whole.

#include "FileFaults.h"
#include "TestFiles.h"
#include "log/LogFile.h"
#include "log/QsoRecord.h"
#include "log/SiteNameRefresh.h"
#include "sites/SiteList.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace zuz;
using Lines = std::vector<std::string>;

namespace {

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

std::string contact(const std::string& reference, const std::string& siteName,
                    char repeatMark = ' ', const std::string& filler = "     ")
{
    QsoRecord r;
    r.callsign = "F5XYZ";
    r.filler = filler;
    r.reference = reference;
    r.repeatMark = repeatMark;
    r.date = "12/03/16";
    r.time = "18:34";
    r.mode = "SSB";
    r.band = "14 Mhz";
    r.rstReceived = "59";
    r.rstSent = "57";
    r.siteName = siteName;
    r.qslSent = '*';
    return r.toLine();
}

} // namespace

class SiteNameRefreshTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::filesystem::path folder() const { return m_dir.path().toStdString(); }
    SiteList sites() const { return SiteList(folder()); }

private slots:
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
            << contact("FFF-0025", "") << contact("FFF-0025", "R\xC9SERVE DU MARAIS");
        QTest::newRow("capitals of the code page; none for sharp s, micro, division")
            << contact("FFF-0200", "") << contact("FFF-0200", "\x8CUVRE \x9F \xDF \xB5 \xF7 \x8A");
        QTest::newRow("name already there is kept")
            << contact("FFF-0025", "Mon site") << contact("FFF-0025", "Mon site");
        QTest::newRow("reference not in the list stays blank")
            << contact("FFF-0999", "") << contact("FFF-0999", "");
        QTest::newRow("short number is not the list's form")
            << contact("FFF-25", "") << contact("FFF-25", "");
        QTest::newRow("long name cut to 60")
            << contact("FFF-0100", "") << contact("FFF-0100", std::string(60, 'N'));
        QTest::newRow("repeat mark and column 13 blanked, 14-17 kept")
            << contact("ONFF-0001", "", '*', "XZUZ ")
            << contact("ONFF-0001", "HAUTES FAGNES", ' ', " ZUZ ");
        QTest::newRow("reference with blanks around is trimmed")
            << contact(" FFF-0025", "") << contact(" FFF-0025", "R\xC9SERVE DU MARAIS");
    }

    void refreshedText()
    {
        QFETCH(std::string, line);
        QFETCH(std::string, expected);
        QCOMPARE(SiteNameRefresh::refreshedText({line}, sites()), std::optional(expected + "\r\n"));
    }

    void RefreshSiteNames_rewritesTheLogAndLeavesNothingElse()
    {
        const LogFile log(folder(), "F4ABC");
        test::writeLines(log.path(), {contact("FFF-0025", "", '*'), contact("FFF-0999", "")});

        QCOMPARE(SiteNameRefresh::RefreshSiteNames(log, sites()), SiteNameRefresh::Outcome::Done);
        const QByteArray once = test::readBytes(log.path());
        QCOMPARE(once, test::joinedWithCrLf(
                           {contact("FFF-0025", "R\xC9SERVE DU MARAIS"), contact("FFF-0999", "")}));
        QCOMPARE(test::entriesOf(folder()),
                 (QStringList{"F4ABC_ZUZ.log", "F4ABC_ZUZ.log.lock",
                              QString::fromStdString(sites().path().filename())}));

        // A second run finds nothing more to do.
        QCOMPARE(SiteNameRefresh::RefreshSiteNames(log, sites()), SiteNameRefresh::Outcome::Done);
        QCOMPARE(test::readBytes(log.path()), once);
    }

    void RefreshSiteNames_withoutTheSiteList_leavesTheLogAsItWas()
    {
        const LogFile log(folder(), "F4ABC");
        test::writeLines(log.path(), {contact("FFF-0025", "", '*')});
        const QByteArray before = test::readBytes(log.path());
        std::filesystem::remove(sites().path());

        QCOMPARE(SiteNameRefresh::RefreshSiteNames(log, sites()),
                 SiteNameRefresh::Outcome::SiteListUnreadable);
        QCOMPARE(test::readBytes(log.path()), before);
    }
};

QTEST_GUILESS_MAIN(SiteNameRefreshTest)
#include "tst_site_name_refresh.moc"
