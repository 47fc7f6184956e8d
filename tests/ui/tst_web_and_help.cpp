// The web windows, the about box, the version history and the user manual.

#include "core/web/ServiceAddresses.h"
#include "support/LocalHttpServer.h"
#include "support/MainFixture.h"
#include "support/UserInput.h"
#include "support/WebViews.h"
#include "ui/web/WebPage.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QTextBrowser>

using namespace zuz;
using test::MainFixture;

namespace {

// Before start() runs, the fixture stores a station callsign and points the host setting of the
// cluster, online log and rules services at the local test server, so every web window loads from
// that server. The settings must be written before start() for the windows to pick them up.
struct WebFixture : MainFixture {
    test::LocalHttpServer server;

    WebFixture()
    {
        settings.setStationCallsign("F4ABC");
        for (const Service service : {Service::Cluster, Service::OnlineLog, Service::Rules})
            settings.setText(services::hostSetting(service), server.host().toStdString());
        start();
    }

    // Closing every top-level window keeps windows from one test out of the window() lookups of
    // the next.
    ~WebFixture() { QApplication::closeAllWindows(); }

    // The only top-level window of that name.
    QWidget* window(const char* name) const
    {
        // Hidden windows are skipped, and the method returns null both when no visible window has
        // the name and when two or more do.
        QWidget* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(name) && w->isVisible()) {
                if (found)
                    return nullptr;
                found = w;
            }
        }
        return found;
    }

    WebPage* page(const char* windowName) const
    {
        QWidget* w = window(windowName);
        // Returns null when the window lookup fails.
        return w ? w->findChild<WebPage*>(QStringLiteral("WebBrowser1")) : nullptr;
    }

    QString pageText(WebPage* page) const
    {
        QString text;
        bool done = false;
        // toPlainText delivers its result through a callback, so the method waits up to 10 s for
        // it. On timeout it returns an empty string, and the QTRY_ callers treat that as a
        // mismatch and poll again.
        page->page()->toPlainText([&](const QString& t) {
            text = t;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return {};
        return text;
    }
};

} // namespace

class WebAndHelpTest : public QObject {
    Q_OBJECT

private slots:
    // stored is the band index saved for the station, or -1 when the typed text matches no entry.
    // The path takes its band part from the entry: "7.0 Mhz" gives top_50_7_MHz.html, while the
    // unmatched "2M" leaves that part empty, which gives top_50__MHz.html.
    void cluster_addressOfEachBand_data()
    {
        QTest::addColumn<QString>("typed"); // empty: keep the entry shown at opening
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("stored");
        QTest::newRow("opening on a new station") << ""
                                                  << "/dxc/top_250_HF.html" << 0;
        QTest::newRow("7.0 Mhz") << "7.0 Mhz"
                                 << "/dxc/top_50_7_MHz.html" << 3;
        QTest::newRow("432 Mhz") << "432 Mhz"
                                 << "/dxc/top_50_430_MHz.html" << 12;
        QTest::newRow("All VHF") << "All VHF"
                                 << "/dxc/top_250_VHF.html" << 13;
        QTest::newRow("typed text") << "2M"
                                    << "/dxc/top_50__MHz.html" << -1;
    }

    void cluster_addressOfEachBand()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QFETCH(int, stored);
        WebFixture f;
        f.find<QAction>("Mnu_Cluster")->trigger();
        QWidget* cluster = f.window("Cluster");
        QVERIFY(cluster);
        if (!typed.isEmpty()) {
            auto* band = cluster->findChild<QComboBox*>(QStringLiteral("Bande_CL"));
            // Once the window is active, tabbing reaches the combo box and Ctrl+A selects its
            // current text, so the typed text replaces it rather than appending to it.
            QVERIFY(test::keyboard::waitActive(cluster));
            QVERIFY(test::keyboard::tabTo(band));
            QVERIFY(test::keyboard::press(band, Qt::Key_A, Qt::ControlModifier));
            QVERIFY(test::keyboard::type(band, typed));
            cluster->findChild<QPushButton*>(QStringLiteral("Afficher"))->click();
        }
        QCOMPARE(f.page("Cluster")->requested().toString(), f.server.host() + path);
        // The band index is stored under the station callsign, so each station keeps its own
        // choice.
        QCOMPARE(f.settings.index(setting::ClusterBand, "F4ABC"), stored);

        // The next opening shows the same band at once.
        cluster->close();
        // This polls until no visible Cluster window remains, so the reopened window is the only
        // one the lookup can find.
        QTRY_VERIFY(!f.window("Cluster"));
        f.find<QAction>("Mnu_Cluster")->trigger();
        QCOMPARE(f.page("Cluster")->requested().toString(), f.server.host() + path);
    }

    void clusterEntry_opensWithAltAndItsLetter()
    {
        WebFixture f;
        // mnemonic reads the '&' letter from the action's current caption, so the shortcut follows
        // whatever language the menu is in.
        const QKeyCombination key =
            QKeySequence::mnemonic(f.find<QAction>("Mnu_Cluster")->text())[0];
        QVERIFY(test::keyboard::press(f.find("Ind_A"), key.key(), key.keyboardModifiers()));
        QTRY_VERIFY(f.window("Cluster"));
    }

    void webWindows_existOnce()
    {
        WebFixture f;
        // The action is triggered twice; window() returns null when two windows share the name, so
        // a non-null result proves the second trigger opened no new one.
        f.find<QAction>("Mnu_Regle_FFF")->trigger();
        f.find<QAction>("Mnu_Regle_FFF")->trigger();
        QVERIFY(f.window("Reglement_FFF")); // null when two are open
        QCOMPARE(f.page("Reglement_FFF")->requested().toString(),
                 f.server.host() + "/reglementfff.pdf");
    }

    void onlineLog_loadsThePageFromTheServer()
    {
        WebFixture f;
        f.server.body = "<html><body><p>Recherche des QSO ZUZ</p></body></html>";
        f.server.contentType = "text/html";
        // Switching to English before opening the window makes its title English.
        f.find<QAction>("Mnu_Anglais")->trigger();
        f.find<QAction>("Mnu_Statistiques")->trigger();
        QCOMPARE(f.window("Sites_ZUZ")->windowTitle(), QStringLiteral("Your log in line"));
        WebPage* page = f.page("Sites_ZUZ");
        // The generous timeouts allow for the web engine's slow first start.
        QTRY_VERIFY_WITH_TIMEOUT(!f.server.requests.isEmpty(), 20000);
        QVERIFY(f.server.requests[0].startsWith("GET /ZUZsearch.html "));
        QTRY_COMPARE_WITH_TIMEOUT(f.pageText(page).trimmed(),
                                  QStringLiteral("Recherche des QSO ZUZ"), 20000);
    }

    void unreachablePage_showsTheOfflineMessage()
    {
        WebFixture f;
        // An empty host makes the page unreachable. The message is checked in French because the
        // fixture starts in that language.
        f.settings.setText(services::hostSetting(Service::OnlineLog), "");
        f.find<QAction>("Mnu_Statistiques")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            f.pageText(f.page("Sites_ZUZ")).startsWith("Cette page ne peut pas être affichée"),
            20000);
    }

    void aboutAndHistory_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("hasV111");
        // lines counts history entries; the French history has one more entry than the other two.
        // Messages arrive in trigger order, so the history comes first and the about box second.
        QTest::newRow("Francais") << "Mnu_Francais" << 16 << "V1.0.0   31/08/2010 création" << true;
        QTest::newRow("Italien") << "Mnu_Italien" << 15 << "V1.0.0   31/08/2010 creazione" << false;
        QTest::newRow("Anglais") << "Mnu_Anglais" << 15 << "V1.0.0   31/08/2010 creation" << false;
    }

    void aboutAndHistory()
    {
        QFETCH(QString, entry);
        QFETCH(int, lines);
        QFETCH(QString, first);
        QFETCH(bool, hasV111);
        WebFixture f;
        f.find<QAction>(entry.toLatin1())->trigger();
        f.find<QAction>("Mnu_Historique")->trigger();
        f.find<QAction>("Mnu_A_Propos")->trigger();
        QCOMPARE(f.prompt.shown.size(), 2);
        const QString history = f.prompt.shown[0];
        QVERIFY(history.endsWith("\r\n"));
        // Removing the final CRLF before splitting keeps the split from adding an empty last
        // entry.
        const QStringList entries = history.chopped(2).split("\r\n");
        QCOMPARE(entries.size(), lines);
        QCOMPARE(entries.first(), first);
        QCOMPARE(history.contains("V1.1.1"), hasV111);
        // The seventh line begins with 33 spaces of indentation.
        QVERIFY(entries[6].startsWith(QString(33, ' ')));
        QCOMPARE(f.prompt.shown[1], QStringLiteral("    QOR_ZUZ  Rev  1.1.2\r\n\r\n"));
    }

    void manual_opensTheLanguagesFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        QTest::newRow("Francais") << "Mnu_Francais"
                                  << "QOR_ZUZ_Fr.html";
        QTest::newRow("Italien") << "Mnu_Italien"
                                 << "QOR_ZUZ_It.html";
        QTest::newRow("Anglais") << "Mnu_Anglais"
                                 << "QOR_ZUZ_Gb.html";
    }

    void manual_opensTheLanguagesFile()
    {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        WebFixture f;
        // The manual is first opened in French, then reopened after the language changes. This
        // checks that the reopened manual loads the file for the latest language, and an empty
        // prompt list shows that no message was raised along the way.
        f.find<QAction>("Mnu_Francais")->trigger();
        f.find<QAction>("Mnu_Mode_Emploi")->trigger();
        f.find<QAction>(entry.toLatin1())->trigger();
        f.find<QAction>("Mnu_Mode_Emploi")->trigger();
        QVERIFY(f.prompt.shown.isEmpty());
        QWidget* manual = f.window("Mode_Emploi");
        QVERIFY(manual);
        auto* browser = manual->findChild<QTextBrowser*>(QStringLiteral("Manuel"));
        QCOMPARE(browser->source().fileName(), file);
        QVERIFY(!browser->toPlainText().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    // main is written out instead of using QTEST_MAIN so that this call runs before the
    // QApplication is constructed.
    test::prepareWebViews();
    QApplication app(argc, argv);
    WebAndHelpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_and_help.moc"
