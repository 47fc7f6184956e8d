// The spots window against a fake cluster on 127.0.0.1: the spots newest first, the
// award filter, the sites already in the log, the drop and the reconnect, and a double
// click on a spot that starts the contact in the entry chain.

#include "core/sites/SiteList.h"
#include "support/FakeCluster.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/UserInput.h"
#include "ui/cluster/SpotsDock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>

using namespace zuz;
using namespace std::chrono_literals;
namespace keyboard = test::keyboard;

namespace {

enum Column { Time, Frequency, Band, Callsign, Reference, SiteName, InLog, Comment };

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

    SpotsFixture()
    {
        context.clusterRetryDelay = 50ms;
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
        QCOMPARE(f.column(InLog), (QStringList{"", "", "✓"}));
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

        // Another program logs ONFF-0001: the spots say so once the log is read again.
        test::writeLines(f.logPath("F4ABC"), {Logged, Logged.reference("ONFF-1")});
        QTRY_COMPARE(f.column(InLog).mid(2), (QStringList{"✓", "", "✓"}));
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
        // The spots of both connections, the old ones kept.
        QTRY_COMPARE(f.view()->model()->rowCount(), 6);

        // Closed, the window lets the cluster go; opened again, it connects again.
        f.find<QDockWidget>("Spots_Cluster")->close();
        QTest::qWait(200);
        QCOMPARE(f.cluster.logins.size(), 2);
        f.find<QAction>("Mnu_Spots_Cluster")->trigger();
        QTRY_COMPARE(f.cluster.logins.size(), 3);
        QTRY_COMPARE(f.view()->model()->rowCount(), 9);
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
        QCOMPARE(f.status(), QStringLiteral("Cluster non connesso: indicare il suo indirizzo "
                                            "host:porta"));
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
