// Downloading the site list from a local server and telling whether its revision changed.

#include "FileFaults.h"
#include "LocalHttpServer.h"
#include "MainFixture.h"
#include "web/ServiceAddresses.h"

#include <QAction>

using namespace zuz;
using test::MainFixture;

namespace {

const QByteArray OldList = "Rev 001 17/10/22;;;;;;;\r\ntitles;;;\r\nFFF-0001;a;Old name;FFF\r\n"
                           "FFF-0002;a;Another old name;FFF\r\n";
const QByteArray NewList = "Rev 002 01/02/23;;;;;;;\r\ntitles;;;\r\nFFF-0001;a;New;FFF\r\n";

struct UpdateFixture : MainFixture {
    test::LocalHttpServer server;

    UpdateFixture()
    {
        settings.setGlobal(keys::StationCallsign, "F4ABC");
        settings.setGlobal(services::hostKey(Service::SiteList), server.host().toStdString());
        context.downloadTimeout = std::chrono::milliseconds(300);
    }

    std::filesystem::path listPath() const { return context.programDirectory / "Liste_Sites.csv"; }
    void writeList(const QByteArray& content) const
    {
        QFile file(QString::fromStdString(listPath().string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void update()
    {
        prompt.shown.clear();
        find<QAction>("Mnu_MAJ_Liste_Sites")->trigger();
    }
};

} // namespace

class SiteListUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void newRevision_replacesTheListThenIsTheLast()
    {
        UpdateFixture f;
        f.writeList(OldList);
        f.start();
        f.server.body = NewList;
        f.update();
        QCOMPARE(f.prompt.shown,
                 QStringList{"La liste des sites à été mise à jour Rev 002 01/02/23"});
        QCOMPARE(test::readBytes(f.listPath()), NewList); // nothing of the longer old file
        QCOMPARE(f.store->read("Setup F4ABC", "Revision_Liste", ""),
                 std::string("Rev 002 01/02/23;;;"));
        QVERIFY(f.server.requests.value(0).startsWith("GET /QOR_ZUZ/Liste_Sites.csv "));
        QVERIFY(f.server.requests.value(0).contains("User-Agent: VB OpenUrl\r\n"));

        f.update();
        QCOMPARE(f.prompt.shown,
                 QStringList{"La liste est à la derniere révision   (Rev 002 01/02/23)"});

        f.prompt.shown.clear();
        f.find<QAction>("Mnu_Rev_Site")->trigger();
        QCOMPARE(f.prompt.shown, QStringList{"Rev 002 01/02/23"});
    }

    void badAnswers_reportTheFailureOnly_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::newRow("not found page") << 404 << QByteArray("<html>Not Found</html>") << false;
        QTest::newRow("not a site list") << 200 << QByteArray("<html>Welcome</html>") << false;
        QTest::newRow("empty answer") << 200 << QByteArray() << false;
        QTest::newRow("silent server") << 200 << NewList << true;
    }

    // The local list differs from the stored revision, as after a list copied by hand: a
    // failed download must still tell the failure alone, not an update.
    void badAnswers_reportTheFailureOnly()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        UpdateFixture f;
        f.writeList(OldList);
        f.start();
        f.server.status = status;
        f.server.body = body;
        f.server.silent = silent;
        f.find<QAction>("Mnu_Anglais")->trigger();
        f.update();
        QCOMPARE(f.prompt.shown, QStringList{"Attention pas d'acces à Internet"});
        QCOMPARE(test::readBytes(f.listPath()), OldList);
        QCOMPARE(test::entriesOf(f.listPath().parent_path()).filter(".tmp"), QStringList{});
        QCOMPARE(f.store->read("Setup F4ABC", "Revision_Liste", "unset"), std::string("unset"));
    }

    void noListAndNoServer_reportsTheFailureOnly()
    {
        UpdateFixture f;
        f.settings.setGlobal(services::hostKey(Service::SiteList), "");
        f.start();
        f.find<QAction>("Mnu_Italien")->trigger();
        f.update();
        QCOMPARE(f.prompt.shown, QStringList{"Attention pas d'acces à Internet"});
        QCOMPARE(f.store->read("Setup F4ABC", "Revision_Liste", "unset"), std::string("unset"));
        QVERIFY(!std::filesystem::exists(f.listPath()));
    }

    void automaticUpdate_runsBeforeTheWindowShows()
    {
        UpdateFixture f;
        f.settings.setStation("F4ABC", keys::AutoSiteList, "Oui");
        f.server.body = NewList;
        bool shownFirst = true;
        f.prompt.afterInform = [&] {
            shownFirst = f.main && f.main->isVisible();
        };
        f.start();
        QCOMPARE(f.prompt.shown,
                 QStringList{"La liste des sites à été mise à jour Rev 002 01/02/23"});
        QVERIFY(!shownFirst);
        QVERIFY(f.find<QAction>("Mnu_MAJ_Auto")->isChecked());
    }

    void revisionMenu_withoutAList()
    {
        UpdateFixture f;
        f.start();
        f.find<QAction>("Mnu_Rev_Site")->trigger();
        QCOMPARE(f.prompt.shown.size(), 1);
        QVERIFY(f.prompt.shown[0].startsWith(QStringLiteral("La liste des sites est absente : ")));
    }
};

QTEST_MAIN(SiteListUpdateTest)
#include "tst_site_list_update.moc"
