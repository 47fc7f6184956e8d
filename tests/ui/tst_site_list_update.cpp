// Downloading the site list from a local server and telling whether its revision changed.

#include "core/sites/SiteList.h"
#include "core/web/ServiceAddresses.h"
#include "support/FileFaults.h"
#include "support/LocalHttpServer.h"
#include "support/MainFixture.h"
#include "support/SiteListSamples.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

using namespace zuz;
using test::MainFixture;

namespace {

const QByteArray& Titles = test::SiteListTitles;
const QByteArray& OldList = test::OldSiteList;
const QByteArray& NewList = test::NewSiteList;

// Adds a local HTTP server to the main fixture and points the site-list host setting at it, so the
// update menu entry downloads from this server.
struct UpdateFixture : MainFixture {
    test::LocalHttpServer server;

    UpdateFixture()
    {
        settings.setStationCallsign("F4ABC");
        settings.setText(services::hostSetting(Service::SiteList), server.host().toStdString());
        // A short time-out keeps the silent-server case quick.
        context.downloadTimeout = std::chrono::milliseconds(300);
    }

    std::filesystem::path listPath() const { return SiteList(context.programDirectory).path(); }
    // A failed QVERIFY here returns from this helper only; the test goes on but is already marked
    // failed.
    void writeList(const QByteArray& content) const
    {
        QFile file(QString::fromStdString(listPath().string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void update()
    {
        // Cleared first, so each check sees only the messages of this update.
        prompt.shown.clear();
        find<QAction>("Mnu_MAJ_Liste_Sites")->trigger();
    }
};

} // namespace

class SiteListUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // The old list is written before start and the server serves the new one; the first update
    // installs it, and the second, with the same body, only reports the revision.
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
        // The stored revision keeps its trailing semicolons, while the messages show it without
        // them.
        QCOMPARE(f.store->read("Setup F4ABC", "Revision_Liste", ""),
                 std::string("Rev 002 01/02/23;;;"));
        // The address the server publishes, spelled out: the code must not drift from it.
        QVERIFY(f.server.requests.value(0).startsWith("GET /QOR_ZUZ/Liste_Sites.csv "));
        QVERIFY(f.server.requests.value(0).contains("User-Agent: VB OpenUrl\r\n"));

        f.update();
        QCOMPARE(f.prompt.shown,
                 QStringList{"La liste est à la derniere révision   (Rev 002 01/02/23)"});

        // Cleared by hand because this menu entry does not go through update().
        f.prompt.shown.clear();
        f.find<QAction>("Mnu_Rev_Site")->trigger();
        QCOMPARE(f.prompt.shown, QStringList{"Rev 002 01/02/23"});
    }

    // Each row gives the server's status, its body, whether it stays silent, and the one English
    // message expected; an HTML page and an empty body both count as no list.
    void badAnswers_reportTheFailureOnly_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        const QString notAList = "The server's answer is no site list (line 1: no \"Rev\" "
                                 "revision); the list stays as it was";
        QTest::newRow("not found page")
            << 404 << QByteArray("<html>Not Found</html>") << false
            << "The site list's server answered with error 404; the list stays as it was";
        QTest::newRow("not a site list")
            << 200 << QByteArray("<html>Welcome</html>") << false << notAList;
        QTest::newRow("empty answer") << 200 << QByteArray() << false << notAList;
        QTest::newRow("silent server")
            << 200 << NewList << true
            << "The site list's server did not send it all within 1 s; the list stays as it was";
    }

    // The local list differs from the stored revision, as after a list copied by hand: a
    // failed download must still tell the failure alone, not an update.
    void badAnswers_reportTheFailureOnly()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(QString, message);
        UpdateFixture f;
        f.writeList(OldList);
        f.start();
        f.server.status = status;
        f.server.body = body;
        f.server.silent = silent;
        // Switches to English so the messages compare against the English rows.
        f.find<QAction>("Mnu_Anglais")->trigger();
        f.update();
        QCOMPARE(f.prompt.shown, QStringList{message});
        QCOMPARE(test::readBytes(f.listPath()), OldList);
        // No temporary download file may remain beside the list.
        QCOMPARE(test::entriesOf(f.listPath().parent_path()).filter(".tmp"), QStringList{});
        // The default coming back shows that no revision was stored.
        QCOMPARE(f.store->read("Setup F4ABC", "Revision_Liste", "unset"), std::string("unset"));
    }

    // The operator gives up on a silent server: the progress window's cancel button ends the
    // download long before its time-out, and the window is gone when the message comes.
    void progressWindow_cancelsTheDownload()
    {
        UpdateFixture f;
        f.writeList(OldList);
        f.start();
        f.server.silent = true;
        // A one-minute time-out, so only the cancel can end the download quickly.
        const auto timeout = std::chrono::seconds(60);
        f.context.downloadTimeout = timeout;
        QPointer<QProgressDialog> progress;
        QString label;
        // The timer can fire only while f.update() runs, so the download must process events while
        // it waits; every 20 ms it looks for a visible progress dialog.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(window);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Stopped before the click, so the cancel button is pressed once.
                poll.stop();
                progress = dialog;
                label = dialog->labelText();
                auto* cancel = dialog->findChild<QPushButton*>();
                test::mouse::click(cancel, cancel->rect().center());
                return;
            }
        });
        bool progressGoneAtMessage = false;
        // The QPointer turns null only once the dialog is deleted, so a dialog merely hidden would
        // fail this check.
        f.prompt.afterInform = [&] {
            progressGoneAtMessage = !progress;
        };
        QElapsedTimer clock;
        clock.start();
        poll.start();

        f.update();

        // Without the cancel, only the time-out would have ended the silent download.
        QVERIFY(clock.elapsed() < std::chrono::milliseconds(timeout).count());
        QCOMPARE(label, QStringLiteral("Téléchargement de la liste des sites, octets reçus : 0"));
        // A cancelled download is reported as no Internet access, in French, the language in
        // force.
        QCOMPARE(f.prompt.shown, QStringList{"Attention pas d'acces à Internet"});
        QVERIFY(progressGoneAtMessage);
        QCOMPARE(test::readBytes(f.listPath()), OldList);
    }

    void noListAndNoServer_reportsTheFailureOnly()
    {
        UpdateFixture f;
        // An empty host leaves no server to ask.
        f.settings.setText(services::hostSetting(Service::SiteList), "");
        f.start();
        f.find<QAction>("Mnu_Italien")->trigger();
        f.update();
        QCOMPARE(f.prompt.shown,
                 QStringList{"Nessun server dell'elenco dei siti è impostato («Serveur Liste "
                             "Sites» in ZUZ.ini); l'elenco resta com'era"});
        QCOMPARE(f.store->read("Setup F4ABC", "Revision_Liste", "unset"), std::string("unset"));
        // With no list written beforehand, none is created.
        QVERIFY(!std::filesystem::exists(f.listPath()));
    }

    // A list of far fewer sites is the operator's call, No by default.
    void farFewerSites_askTheOperator()
    {
        UpdateFixture f;
        f.writeList(OldList);
        f.start();
        // The body ends just before FFF-0002, giving the one-site list the message counts against
        // the two sites of the old one.
        f.server.body = NewList.left(NewList.indexOf("FFF-0002"));
        // The queued answer false is the operator's No.
        f.prompt.answers.enqueue(false);
        f.update();
        QCOMPARE(f.prompt.shown,
                 QStringList{"La nouvelle liste ne compte que 1 sites, l'actuelle "
                             "en compte 2. Installer quand même la nouvelle liste ?"});
        QCOMPARE(f.prompt.defaultAnswers.last(), UserPrompt::Answer::No);
        QCOMPARE(test::readBytes(f.listPath()), OldList);
    }

    void automaticUpdate_runsBeforeTheWindowShows()
    {
        UpdateFixture f;
        f.settings.setAutomaticSiteListUpdate("F4ABC", true);
        // No list is written, so the automatic update at start installs the new one.
        f.server.body = NewList;
        bool shownFirst = true;
        f.prompt.afterInform = [&] {
            // f.main may still be null while start() runs, hence both checks.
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
        // Only the start of the message is checked; the rest is not compared.
        QVERIFY(f.prompt.shown[0].startsWith(QStringLiteral("La liste des sites est absente : ")));
    }
};

// QTEST_MAIN supplies main(); the .moc include builds the meta-object code for the Q_OBJECT class
// declared here.
QTEST_MAIN(SiteListUpdateTest)
#include "tst_site_list_update.moc"
