// The spots window against a fake cluster on 127.0.0.1: the spots newest first, the marks
// each takes from the log, one row per activation and its age, the filters kept across a
// restart, the alerts of new sites, the drop and the reconnect, and a double click on a spot
// (or a click on its alert) that starts the contact in the entry chain.

#include "core/sites/SiteList.h"
#include "support/FakeCluster.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/RecordingNotifier.h"
#include "support/UserInput.h"
#include "ui/cluster/SpotsDock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

using namespace zuz;
using namespace std::chrono_literals;
namespace keyboard = test::keyboard;

namespace {

enum Column { Time, Frequency, Band, Callsign, Reference, SiteName, Mark, Count, Comment };

const QColor FadedText(128, 128, 128);

const test::LogLineBuilder Logged = test::LogLineBuilder()
                                        .callsign("F5XYZ")
                                        .reference("FFF-0025")
                                        .date("01/02/16")
                                        .time("10:15")
                                        .mode("SSB")
                                        .band("14 Mhz")
                                        .reports("59", "59");

// Station F4ABC with one logged contact of FFF-0025 and a small site list, the main
// window started and a fake cluster that keeps the connection open after its script.
struct SpotsFixture : test::MainFixture {
    test::FakeCluster cluster;
    test::RecordingNotifier notifier;

    SpotsFixture()
    {
        context.clusterRetryDelay = 50ms;
        context.notifier = &notifier;
        cluster.closeAfterScript = false;
        settings.setStationCallsign("F4ABC");
        test::writeLines(logPath("F4ABC"), {Logged});
        test::writeLines(SiteList(context.programDirectory).path(),
                         {"Rev 001 01/01/16;;;", "reference;status;name;program",
                          "FFF-0025;active;Marais de la Vilaine;FFF",
                          "ONFF-0001;active;For\xEAt d'Anlier;ONFF"});
        start();
        // The window as tall as a 1440 x 900 screen lets it: the log keeps its rows and the
        // spots have room below them (the test screen is smaller).
        main->resize(1240, 860);
    }

    // Opens the window from its menu entry and connects it to the cluster from the
    // keyboard, as the operator does the first time.
    [[nodiscard]] bool openAndConnect()
    {
        find<QAction>("Mnu_Spots_Cluster")->trigger();
        auto* address = find<QLineEdit>("Adresse_Cluster");
        return address && keyboard::type(address, cluster.address()) && keyboard::press(address);
    }

    QTableView* view() const { return find<QTableView>("Liste_Spots"); }
    SpotsDock* dock() const { return find<SpotsDock>("Spots_Cluster"); }

    // Starts the main window again on the same settings and log, as at the next run.
    void restart()
    {
        main.reset();
        start();
        main->resize(1240, 860);
    }

    // Ticks an entry of one of the filter bar's menus, as chosen from its button.
    void tick(const char* objectName) const
    {
        auto* action = main->findChild<QAction*>(QString::fromUtf8(objectName));
        QVERIFY2(action, objectName);
        action->trigger();
    }

    // Advances the clock and ages the spots, as the window's timer does.
    void later(int minutes)
    {
        clock.utc.minute += minutes;
        while (clock.utc.minute >= 60) {
            clock.utc.minute -= 60;
            ++clock.utc.hour;
        }
        dock()->age();
    }
    QString status() const { return find<QLabel>("Etat_Cluster")->text(); }

    QStringList column(int column) const
    {
        QStringList texts;
        const QAbstractItemModel* model = view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    int rowOf(const QString& callsign) const { return column(Callsign).indexOf(callsign); }

    void doubleClickSpot(const QString& callsign) const
    {
        const QModelIndex index = view()->model()->index(rowOf(callsign), Callsign);
        test::mouse::doubleClick(view()->viewport(), view()->visualRect(index).center());
    }

    QString text(const char* name) const
    {
        if (auto* combo = qobject_cast<QComboBox*>(find(name)))
            return combo->currentText();
        return find<QLineEdit>(name)->text();
    }
};

} // namespace

class SpotsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsSpotsNewestFirst_filtersAndTellsTheLoggedSites()
    {
        SpotsFixture f;
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);
        QCOMPARE(f.cluster.logins, QList<QByteArray>{"F4ABC"});
        QCOMPARE(f.settings.text(setting::ClusterTelnet), f.cluster.address().toStdString());
        QTRY_COMPARE(f.status(), "Connecté au cluster " + f.cluster.address());

        QCOMPARE(f.column(Callsign), (QStringList{"ON4ZZ", "I5ABC", "F5XYZ/P"}));
        QCOMPARE(f.column(Time), (QStringList{"12:36", "12:35", "12:34"}));
        QCOMPARE(f.column(Frequency), (QStringList{"3650.0", "7100.0", "14025.0"}));
        QCOMPARE(f.column(Band), (QStringList{"3.5 Mhz", "7.0 Mhz", "14 Mhz"}));
        QCOMPARE(f.column(Reference), (QStringList{"ONFF-0001", "", "FFF-0025"}));
        QCOMPARE(f.column(SiteName),
                 (QStringList{QString::fromUtf8("Forêt d'Anlier"), "", "Marais de la Vilaine"}));
        // The log holds FFF-0025 on 14 Mhz in SSB; the spot is in CW there.
        QCOMPARE(f.column(Mark), (QStringList{"Nouveau site", "", "Nouveau mode"}));
        QCOMPARE(f.column(Count), (QStringList{"1", "1", "1"}));
        QCOMPARE(f.column(Comment), (QStringList{"ONFF-0001 ssb", "tnx QSO", "FFF-0025 CW"}));

        // Award spots only; a spot arriving then goes first if it is one.
        auto* filter = f.find<QCheckBox>("Spots_ZUZ_Seuls");
        test::mouse::click(filter, filter->rect().center());
        QVERIFY(filter->isChecked());
        QCOMPARE(f.column(Callsign), (QStringList{"ON4ZZ", "F5XYZ/P"}));
        // (The line end first closes the overlong line the script left open.)
        f.cluster.send("\r\nDX de F4ABC: 28300.0 EA1ZZ no ref 1240Z\r\n"
                       "DX de F4ABC: 28310.0 EA2ZZ EAFF-0002 1241Z\r\n");
        QTRY_COMPARE(f.column(Callsign), (QStringList{"EA2ZZ", "ON4ZZ", "F5XYZ/P"}));
        test::mouse::click(filter, filter->rect().center());
        QCOMPARE(f.column(Callsign).mid(0, 3), (QStringList{"EA2ZZ", "EA1ZZ", "ON4ZZ"}));

        // Another program logs ONFF-0001 on 14 Mhz: the spots say so once the log is read
        // again.
        test::writeLines(f.logPath("F4ABC"), {Logged, Logged.reference("ONFF-1")});
        QTRY_COMPARE(f.column(Mark).mid(2), (QStringList{"Nouvelle bande", "", "Nouveau mode"}));
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void reconnectsAfterADrop()
    {
        SpotsFixture f;
        f.context.clusterRetryDelay = 500ms; // long enough to see the wait
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.cluster.logins.size(), 1);
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);

        f.cluster.drop();
        QTRY_VERIFY(f.status().startsWith("Cluster injoignable, nouvel essai dans quelques "
                                          "secondes : " +
                                          f.cluster.address()));
        QTRY_COMPARE(f.cluster.logins.size(), 2);
        QTRY_COMPARE(f.status(), "Connecté au cluster " + f.cluster.address());
        // The spots of both connections, each activation in its row, spotted twice.
        QTRY_COMPARE(f.column(Count), (QStringList{"2", "2", "2"}));
        QCOMPARE(f.view()->model()->rowCount(), 3);

        // Closed, the window lets the cluster go; opened again, it connects again.
        f.find<QDockWidget>("Spots_Cluster")->close();
        QTest::qWait(200);
        QCOMPARE(f.cluster.logins.size(), 2);
        f.find<QAction>("Mnu_Spots_Cluster")->trigger();
        QTRY_COMPARE(f.cluster.logins.size(), 3);
        QTRY_COMPARE(f.column(Count), (QStringList{"3", "3", "3"}));
    }

    void wrongAddress_isRefusedAndNotStored()
    {
        SpotsFixture f;
        f.find<QAction>("Mnu_Spots_Cluster")->trigger();
        auto* address = f.find<QLineEdit>("Adresse_Cluster");
        QCOMPARE(f.status(),
                 QStringLiteral("Cluster non connecté : indiquez son adresse hôte:port"));
        QVERIFY(keyboard::type(address, "dxc.example.org") && keyboard::press(address));
        QCOMPARE(f.prompt.shown, QStringList{"Adresse du cluster invalide, attendu hôte:port : "
                                             "dxc.example.org"});
        QCOMPARE(f.settings.text(setting::ClusterTelnet), std::string());
        QVERIFY(keyboard::focusIsOn(address));
    }

    void captionsFollowTheLanguage()
    {
        SpotsFixture f;
        f.find<QAction>("Mnu_Spots_Cluster")->trigger();
        f.find<QAction>("Mnu_Italien")->trigger();
        QCOMPARE(f.find<QAction>("Mnu_Spots_Cluster")->text(), QStringLiteral("&Spot del cluster"));
        QCOMPARE(f.find<QDockWidget>("Spots_Cluster")->windowTitle(),
                 QStringLiteral("Spot del cluster"));
        QCOMPARE(f.find<QCheckBox>("Spots_ZUZ_Seuls")->text(), QStringLiteral("Solo spot ZUZ"));
        QCOMPARE(f.view()->model()->headerData(Callsign, Qt::Horizontal).toString(),
                 QStringLiteral("Nominativo"));
        QCOMPARE(f.view()->model()->headerData(Mark, Qt::Horizontal).toString(),
                 QStringLiteral("Stato"));
        QCOMPARE(f.find<QCheckBox>("Spots_Nouveaux_Seuls")->text(), QStringLiteral("Solo nuovi"));
        QCOMPARE(f.find<QToolButton>("Spots_Alertes")->text(), QStringLiteral("Avvisi"));
        QCOMPARE(f.status(), QStringLiteral("Cluster non connesso: indicare il suo indirizzo "
                                            "host:porta"));
    }

    // The mark of each spot, from the log, in its column and in colour, in the three
    // languages.
    void marksOfTheSpots_data()
    {
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QColor>("colour");
        const QString newSite = "DX de F4ABC: 14025.0 F5AAA FFF-0099 CW 1240Z";
        const QString newBand = "DX de F4ABC: 7025.0 F5AAA FFF-0025 CW 1240Z";
        const QString newMode = "DX de F4ABC: 14200.0 F5AAA FFF-0025 FM 1240Z";
        const QString worked = "DX de F4ABC: 14250.0 F5AAA FFF-0025 SSB 1240Z";
        QTest::newRow("new site") << newSite << "Mnu_Francais"
                                  << "Nouveau site" << QColor(255, 138, 128);
        QTest::newRow("new band") << newBand << "Mnu_Francais"
                                  << "Nouvelle bande" << QColor(206, 147, 216);
        QTest::newRow("new mode") << newMode << "Mnu_Francais"
                                  << "Nouveau mode" << QColor(129, 212, 250);
        QTest::newRow("worked") << worked << "Mnu_Francais" << QString::fromUtf8("Contacté")
                                << QColor(200, 230, 201);
        QTest::newRow("new site, in Italian") << newSite << "Mnu_Italien"
                                              << "Nuovo sito" << QColor(255, 138, 128);
        QTest::newRow("worked, in English") << worked << "Mnu_Anglais"
                                            << "Worked" << QColor(200, 230, 201);
    }

    void marksOfTheSpots()
    {
        QFETCH(QString, spot);
        QFETCH(QString, language);
        SpotsFixture f;
        f.cluster.script = {(spot + "\r\n").toUtf8()};
        QVERIFY(f.openAndConnect());
        f.find<QAction>(language.toLatin1())->trigger();
        QTRY_COMPARE(f.view()->model()->rowCount(), 1);
        QTEST(f.column(Mark).constFirst(), "mark");
        QTEST(f.view()->model()->index(0, Mark).data(Qt::BackgroundRole).value<QColor>(), "colour");
    }

    // A contact saved from a spot turns its row to worked at once, and its alert done.
    void contactSavedFromASpot_turnsItWorked()
    {
        SpotsFixture f;
        f.cluster.script = {"DX de F4ABC: 3650.0 ON4ZZ ONFF-0001 ssb 1236Z\r\n"};
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.column(Mark), QStringList{"Nouveau site"});
        QVERIFY(f.view()->model()->index(0, Callsign).data(Qt::FontRole).value<QFont>().bold());

        f.doubleClickSpot("ON4ZZ");
        for (const char* field :
             {"Mode_A", "Bande_A", "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"})
            QVERIFY2(keyboard::press(f.find(field)), field);
        f.prompt.answers.enqueue(true);
        QVERIFY(keyboard::press(f.find("Valide_A")));
        QCOMPARE(int(f.main->logFile().readLines()->size()), 2);
        QCOMPARE(f.column(Mark), QStringList{QString::fromUtf8("Contacté")});
        QVERIFY(!f.view()->model()->index(0, Callsign).data(Qt::FontRole).value<QFont>().bold());
    }

    // The same callsign, site and band spotted again updates its row: time, frequency,
    // comment and count; the row comes first, newest first; a click on a header sorts.
    void spottedAgain_updatesItsRow_andColumnsSort()
    {
        SpotsFixture f;
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);
        f.cluster.send("\r\nDX de DL1AA: 14027.5 F5XYZ/P FFF-0025 CW qsy 1250Z\r\n");
        QTRY_COMPARE(f.column(Count), (QStringList{"2", "1", "1"}));
        QCOMPARE(f.column(Callsign), (QStringList{"F5XYZ/P", "ON4ZZ", "I5ABC"}));
        QCOMPARE(f.column(Time).constFirst(), QStringLiteral("12:50"));
        QCOMPARE(f.column(Frequency).constFirst(), QStringLiteral("14027.5"));
        QCOMPARE(f.column(Comment).constFirst(), QStringLiteral("FFF-0025 CW qsy"));
        // Another band is another activation.
        f.cluster.send("DX de DL1AA: 7027.5 F5XYZ/P FFF-0025 CW 1251Z\r\n");
        QTRY_COMPARE(f.view()->model()->rowCount(), 4);
        QCOMPARE(f.column(Mark).constFirst(), QStringLiteral("Nouvelle bande"));

        auto* header = f.view()->horizontalHeader();
        const auto clickHeader = [&](int column) {
            test::mouse::click(header->viewport(), QPoint(header->sectionViewportPosition(column) +
                                                              header->sectionSize(column) / 2,
                                                          header->height() / 2));
        };
        clickHeader(Frequency);
        QCOMPARE(f.column(Frequency), (QStringList{"3650.0", "7027.5", "7100.0", "14027.5"}));
        clickHeader(Frequency);
        QCOMPARE(f.column(Frequency), (QStringList{"14027.5", "7100.0", "7027.5", "3650.0"}));
        clickHeader(Mark);
        QCOMPARE(f.column(Mark),
                 (QStringList{"Nouveau site", "Nouvelle bande", "Nouveau mode", ""}));
    }

    // Past half the age (30 minutes unless chosen) a row fades; past the age it leaves. A new
    // spot of its activation keeps it.
    void spotsFadeThenLeave()
    {
        SpotsFixture f;
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);
        QCOMPARE(f.find<QSpinBox>("Spots_Duree")->value(), 30);
        const auto faded = [&](int row) {
            return f.view()->model()->index(row, Callsign).data(Qt::ForegroundRole) ==
                   QVariant(FadedText);
        };
        f.later(15);
        QVERIFY(!faded(0));
        f.later(1);
        QVERIFY(faded(0) && faded(2));
        f.cluster.send("\r\nDX de DL1AA: 14025.0 F5XYZ/P FFF-0025 CW 1300Z\r\n");
        QTRY_COMPARE(f.column(Count).constFirst(), QStringLiteral("2"));
        QVERIFY(!faded(0));
        f.later(15);
        QCOMPARE(f.column(Callsign), (QStringList{"F5XYZ/P"}));

        // A shorter age, chosen in the window, counts at once and is kept.
        f.find<QSpinBox>("Spots_Duree")->setValue(10);
        QCOMPARE(f.view()->model()->rowCount(), 0);
        QCOMPARE(f.settings.number(setting::SpotsAge), 10);
    }

    // Bands, modes, new only and programmes filter the list and come back at the next run.
    void filters_keptAcrossARestart()
    {
        SpotsFixture f;
        f.cluster.script = {"DX de F4ABC: 14025.0 F5XYZ/P FFF-0025 SSB 1234Z\r\n",
                            "DX de F4ABC: 14030.0 F5AAA FFF-0099 CW 1235Z\r\n",
                            "DX de F4ABC: 7030.0 ON4ZZ ONFF-0001 CW 1236Z\r\n",
                            "DX de F4ABC: 14070.0 DL1ZZ DLFF-0001 PSK31 1237Z\r\n",
                            "DX de F4ABC: 14075.0 I5ABC tnx QSO 1238Z\r\n"};
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 5);

        f.tick("Spots_Bande_4"); // 14 Mhz
        QCOMPARE(f.column(Callsign), (QStringList{"I5ABC", "DL1ZZ", "F5AAA", "F5XYZ/P"}));
        QCOMPARE(f.find<QToolButton>("Spots_Bandes")->text(), QStringLiteral("Bandes (1)"));
        f.tick("Spots_Mode_1"); // CW
        f.tick("Spots_Mode_3"); // PSK
        QCOMPARE(f.column(Callsign), (QStringList{"DL1ZZ", "F5AAA"}));
        auto* newOnly = f.find<QCheckBox>("Spots_Nouveaux_Seuls");
        test::mouse::click(newOnly, newOnly->rect().center());
        QCOMPARE(f.column(Callsign), (QStringList{"DL1ZZ", "F5AAA"}));
        auto* prefixes = f.find<QLineEdit>("Spots_Programmes");
        prefixes->setFocus();
        QVERIFY(keyboard::type(prefixes, "fff"));
        QCOMPARE(f.column(Callsign), (QStringList{"F5AAA"}));

        f.restart();
        // Opened again, the window connects to the stored cluster.
        f.find<QAction>("Mnu_Spots_Cluster")->trigger();
        QTRY_COMPARE(f.column(Callsign), (QStringList{"F5AAA"}));
        QVERIFY(f.find<QCheckBox>("Spots_Nouveaux_Seuls")->isChecked());
        QCOMPARE(f.find<QLineEdit>("Spots_Programmes")->text(), QStringLiteral("fff"));
        QCOMPARE(f.find<QToolButton>("Spots_Modes")->text(), QStringLiteral("Modes (2)"));
        QCOMPARE(f.settings.text(setting::SpotsBands), std::string("14 Mhz"));
        QCOMPARE(f.settings.text(setting::SpotsModes), std::string("CW;PSK"));

        // Everything again once the filters are taken off.
        f.tick("Spots_Bande_4");
        f.tick("Spots_Mode_1");
        f.tick("Spots_Mode_3");
        test::mouse::click(f.find<QCheckBox>("Spots_Nouveaux_Seuls"),
                           f.find("Spots_Nouveaux_Seuls")->rect().center());
        f.find<QLineEdit>("Spots_Programmes")->clear();
        QCOMPARE(f.view()->model()->rowCount(), 5);
    }

    // A new site raises one alert, not repeated for its site and band within the age; new
    // bands and modes only when chosen. A click on the alert brings the spot to the entry.
    void newSite_raisesOneAlert_whoseClickTakesTheSpot()
    {
        SpotsFixture f;
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);
        // ON4ZZ's site is new; F5XYZ/P's is only a new mode, not chosen.
        QCOMPARE(f.notifier.told.size(), 1);
        QCOMPARE(f.notifier.told[0].summary, QStringLiteral("Nouveau site : ONFF-0001"));
        QCOMPARE(f.notifier.told[0].body,
                 QString::fromUtf8("ON4ZZ sur 3650.0 kHz (3.5 Mhz) — Forêt d'Anlier"));

        // Spotted again, by another station: no second alert.
        f.cluster.send("\r\nDX de DL1AA: 3652.0 ON4ZZ ONFF-0001 1300Z\r\n");
        QTRY_COMPARE(f.column(Count).constFirst(), QStringLiteral("2"));
        QCOMPARE(f.notifier.told.size(), 1);

        // New modes chosen: the next spot of one alerts, in English.
        f.tick("Alerte_Nouveau_Mode");
        QVERIFY(f.settings.yes(setting::AlertNewMode));
        f.find<QAction>("Mnu_Anglais")->trigger();
        f.cluster.send("DX de DL1AA: 14026.0 F5XYZ/P FFF-0025 CW 1301Z\r\n");
        QTRY_COMPARE(f.notifier.told.size(), 2);
        QCOMPARE(f.notifier.told[1].summary, QStringLiteral("New mode: FFF-0025"));

        f.notifier.click(0);
        QCOMPARE(f.text("Ind_A"), QStringLiteral("ON4ZZ"));
        QCOMPARE(f.text("Num_A"), QStringLiteral("0001"));
        QCOMPARE(f.text("Bande_A"), QStringLiteral("3.5 Mhz"));
        QVERIFY(keyboard::focusIsOn(f.find("Mode_A")));
        QCOMPARE(f.view()->currentIndex().row(), f.rowOf("ON4ZZ"));
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void doubleClickOnASpot_startsTheContact_data()
    {
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<QString>("focus");
        QTest::newRow("real-time entry") << true << "Mode_A";
        QTest::newRow("deferred entry") << false << "Date_A";
    }

    void doubleClickOnASpot_startsTheContact()
    {
        QFETCH(bool, realTime);
        QFETCH(QString, focus);
        SpotsFixture f;
        if (!realTime)
            f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        QSignalSpy tuned(f.main.get(), &Main::tuneRequested);
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);

        f.doubleClickSpot("ON4ZZ");
        QCOMPARE(f.text("Ind_A"), QStringLiteral("ON4ZZ"));
        QCOMPARE(f.text("Ref_A"), QStringLiteral("ONFF"));
        QCOMPARE(f.text("Num_A"), QStringLiteral("0001"));
        QCOMPARE(f.text("Rem_A"), QString::fromUtf8("FORÊT D'ANLIER"));
        QCOMPARE(f.text("Bande_A"), QStringLiteral("3.5 Mhz"));
        QCOMPARE(f.text("Mode_A"), QStringLiteral("SSB"));
        QCOMPARE(f.text("Date_A"), realTime ? QStringLiteral("03/04/16") : QString());
        QVERIFY(keyboard::focusIsOn(f.find(focus.toLatin1())));
        QCOMPARE(tuned.size(), 1);
        QCOMPARE(tuned.at(0), (QVariantList{qint64(3'650'000), QStringLiteral("SSB")}));
        QVERIFY(f.prompt.shown.isEmpty());

        // A spot without a reference fills the callsign and waits for the prefix.
        f.doubleClickSpot("I5ABC");
        QCOMPARE(f.text("Ind_A"), QStringLiteral("I5ABC"));
        QCOMPARE(f.text("Ref_A"), QString());
        QCOMPARE(f.text("Bande_A"), QStringLiteral("7.0 Mhz"));
        QVERIFY(keyboard::focusIsOn(f.find("Ref_A")));
        QCOMPARE(tuned.at(1), (QVariantList{qint64(7'100'000), QString()}));
    }

    void enterOnASpot_takesIt()
    {
        SpotsFixture f;
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);
        const QModelIndex spot = f.view()->model()->index(f.rowOf("ON4ZZ"), Callsign);
        test::mouse::click(f.view()->viewport(), f.view()->visualRect(spot).center());
        QVERIFY(keyboard::press(f.view()));
        QCOMPARE(f.text("Ind_A"), QStringLiteral("ON4ZZ"));
        QCOMPARE(f.text("Num_A"), QStringLiteral("0001"));
        QVERIFY(keyboard::focusIsOn(f.find("Mode_A")));
    }

    // A spotted site already in the log is logged in a few keys: the callsign and
    // reference checked as typed, band and mode from the spot, only Enter to press.
    void spottedContact_isLoggedWithEnterAlone()
    {
        SpotsFixture f;
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);

        f.doubleClickSpot("F5XYZ/P");
        // The spot is in CW on the band of the SSB contact logged.
        QCOMPARE(f.prompt.shown, QStringList{"Site deja contacté le 01/02/16 : nouveau mode"});
        for (const char* field :
             {"Mode_A", "Bande_A", "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"})
            QVERIFY2(keyboard::press(f.find(field)), field);
        f.prompt.answers.enqueue(true);
        QVERIFY(keyboard::press(f.find("Valide_A")));

        const auto lines = *f.main->logFile().readLines();
        QCOMPARE(int(lines.size()), 2);
        QCOMPARE(QString::fromStdString(lines.back()),
                 QString::fromStdString(test::LogLineBuilder()
                                            .callsign("F5XYZ/P")
                                            .reference("FFF-0025")
                                            .repeatMark()
                                            .date("03/04/16")
                                            .time("18:38")
                                            .mode("CW")
                                            .band("14 Mhz")
                                            .reports("599", "599")
                                            .siteName("MARAIS DE LA VILAINE")
                                            .line()));
    }

    // A contact being modified is never overwritten by a spot.
    void doubleClickDuringAModification_isRefused()
    {
        SpotsFixture f;
        QVERIFY(f.openAndConnect());
        QTRY_COMPARE(f.view()->model()->rowCount(), 3);
        auto* log = f.find<QListView>("Liste_WCA");
        test::mouse::doubleClick(log->viewport(),
                                 log->visualRect(log->model()->index(0, 0)).center());
        QVERIFY(f.main->editMode());

        f.doubleClickSpot("ON4ZZ");
        QCOMPARE(f.prompt.shown,
                 QStringList{"Un QSO est en cours de modification : enregistrez-le ou effacez la "
                             "saisie avant de prendre un spot"});
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F5XYZ"));
        QCOMPARE(f.text("Ref_A"), QStringLiteral("FFF"));
        QVERIFY(f.main->editMode());
    }
};

QTEST_MAIN(SpotsWindowTest)
#include "tst_spots_window.moc"
