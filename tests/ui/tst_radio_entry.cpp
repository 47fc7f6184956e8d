// The main window with a radio, through the real Hamlib: the band and mode of a new
// contact follow the radio while the operator types, what he types stays his; the status
// bar tells the radio's state, quietly when it is unplugged; the radio's settings window.

#include "core/radio/RadioConnection.h"
#include "core/sites/SiteList.h"
#include "platform/radio/RadioLink.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/Rigctld.h"
#include "support/UserInput.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QStatusBar>
#include <QTreeView>

using namespace zuz;
using test::MainFixture;
namespace keyboard = test::keyboard;
using Lines = std::vector<std::string>;

namespace {

constexpr int Dummy = 1;
constexpr int NetworkClient = 2;
// A poll, an attempt to reopen and Hamlib's bounded waits fit well inside it.
constexpr int Patience = 15000;

const QString Retrying =
    QStringLiteral("Radio sans réponse, nouvel essai dans quelques secondes : ");

// Station F4ABC with a small site list and the radio of `radio`, its main window started.
struct RadioFixture : MainFixture {
    explicit RadioFixture(const RadioConnection& radio, const Lines& log = {})
    {
        settings.setStationCallsign("F4ABC");
        radio.store(settings);
        test::writeLines(logPath("F4ABC"), log);
        test::writeLines(SiteList(context.programDirectory).path(),
                         {"Rev 001 01/01/16;;;", "reference;status;name;program",
                          "FFF-0025;active;Marais de la Vilaine;FFF"});
        start();
    }

    QString status() const
    {
        const auto* line = find<QLabel>("Etat_Radio");
        return line ? line->text() : QString();
    }
    RadioLink& link() const { return *main->findChild<RadioLink*>(QStringLiteral("radioLink")); }

    QString text(const char* name) const
    {
        if (auto* combo = qobject_cast<QComboBox*>(find(name)))
            return combo->currentText();
        return find<QLineEdit>(name)->text();
    }
    std::string stored(const char* key) const { return store->read("Setup F4ABC", key, "none"); }

    [[nodiscard]] bool enter(const char* name, const QString& text)
    {
        return keyboard::replaceAndEnter(find(name), text);
    }
    [[nodiscard]] bool press(const char* name, Qt::Key key = Qt::Key_Return)
    {
        return keyboard::press(find(name), key);
    }

    QPoint rowCentre(int row) const
    {
        auto* list = find<QListView>("Liste_WCA");
        return list->visualRect(list->model()->index(row, 0)).center();
    }
};

// The radio's settings window while it is shown.
QWidget* shownRadioSetup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("RadioSetup") && window->isVisible())
            return window;
    return nullptr;
}

// The radio's settings window, once shown and active.
QWidget* radioSetup()
{
    if (!QTest::qWaitFor([] { return shownRadioSetup() != nullptr; }))
        return nullptr;
    QWidget* setup = shownRadioSetup();
    return keyboard::waitActive(setup) ? setup : nullptr;
}

} // namespace

class RadioEntryTest : public QObject {
    Q_OBJECT

private slots:
    void newContact_followsTheRadioUntilTheOperatorTypes()
    {
        RadioFixture f({Dummy, "", 0});
        // Hamlib's dummy radio starts on 145 MHz FM.
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 145000.000 kHz FM"),
                                  Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("144 Mhz"));
        QCOMPARE(f.text("Mode_A"), QStringLiteral("FM"));

        // While the callsign waits, the operator tunes to 14 MHz CW.
        QVERIFY(keyboard::type(f.find("Ind_A"), "f5xyz"));
        f.link().tune(14'025'000, "CW");
        QTRY_COMPARE_WITH_TIMEOUT(f.text("Bande_A"), QStringLiteral("14 Mhz"), Patience);
        QCOMPARE(f.text("Mode_A"), QStringLiteral("CW"));
        QCOMPARE(f.text("RST_A"), QStringLiteral("599"));
        QCOMPARE(f.text("RST_B"), QStringLiteral("599"));
        // As if picked: the next start selects them too.
        QCOMPARE(f.stored("bande Utilisee"), std::string("4"));
        QCOMPARE(f.stored("Mode Utilise"), std::string("1"));
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F5XYZ"));
        QVERIFY(keyboard::focusIsOn(f.find("Ind_A")));

        // At the band, the operator takes the next one down the list himself.
        QVERIFY(f.press("Ind_A"));
        QVERIFY(f.enter("Ref_A", "FFF"));
        QVERIFY(f.enter("Num_A", "0025"));
        QVERIFY(f.press("Mode_A"));
        QVERIFY(f.press("Bande_A", Qt::Key_Down));
        QCOMPARE(f.text("Bande_A"), QStringLiteral("18 Mhz"));

        // The radio goes to 21 MHz USB: the mode follows, the band he chose stays.
        f.link().tune(21'285'000, "USB");
        QTRY_COMPARE_WITH_TIMEOUT(f.text("Mode_A"), QStringLiteral("SSB"), Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("18 Mhz"));
        QCOMPARE(f.text("RST_A"), QStringLiteral("59"));

        for (const char* name : {"Bande_A", "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"})
            QVERIFY(f.press(name));
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Valide_A"));
        const auto saved = f.main->logFile().readLines();
        QVERIFY(saved && saved->size() == 1);
        QCOMPARE(QString::fromStdString(saved->front().substr(43, 12)),
                 QStringLiteral("SSB 18 Mhz  "));

        // The next contact follows the radio again.
        QCOMPARE(f.text("Bande_A"), QStringLiteral("21 Mhz"));
        QCOMPARE(f.stored("bande Utilisee"), std::string("6"));
        f.find<QAction>("Mnu_Anglais")->trigger();
        QCOMPARE(f.status(), QStringLiteral("Radio: 21285.000 kHz USB"));
        QCOMPARE(f.prompt.shown, QStringList{"Voulez vous enregistrer ces données ?"});
    }

    // A screen reader hears the radio's status change only once the operator asks for it:
    // the dial changes it at every turn.
    void status_isAnnouncedOnlyWhenTheOperatorAsks()
    {
        RadioFixture f({Dummy, "", 0});
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 145000.000 kHz FM"),
                                  Patience);
        const auto role = [&f] {
            return QAccessible::queryAccessibleInterface(f.find("Etat_Radio"))->role();
        };
        QCOMPARE(role(), QAccessible::StaticText);
        f.find<QAction>("Mnu_Annonce_Radio_Oui")->trigger();
        QCOMPARE(f.stored("Annonce Radio"), std::string("Oui"));
        emit f.main->tuneRequested(7'150'000, QStringLiteral("SSB"));
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 7150.000 kHz LSB"), Patience);
        QCOMPARE(role(), QAccessible::Notification);
    }

    // A spot taken from the cluster window tunes the radio, its SSB to the sideband of the
    // band, and the new contact follows.
    void spotTaken_tunesTheRadio()
    {
        RadioFixture f({Dummy, "", 0});
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 145000.000 kHz FM"),
                                  Patience);
        emit f.main->tuneRequested(7'150'000, QStringLiteral("SSB"));
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 7150.000 kHz LSB"), Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("7.0 Mhz"));
        QCOMPARE(f.text("Mode_A"), QStringLiteral("SSB"));
        // A spot without a clear mode leaves the radio's own.
        emit f.main->tuneRequested(14'025'000, QString());
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 14025.000 kHz LSB"),
                                  Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("14 Mhz"));
    }

    // A logged contact, shown or opened for modification, keeps its own band and mode.
    void loggedContact_isLeftAlone()
    {
        const auto logged = test::LogLineBuilder()
                                .callsign("F1AAA")
                                .reference("FFF-0025")
                                .date("01/01/16")
                                .time("10:15")
                                .mode("CW")
                                .band("14 Mhz");
        RadioFixture f({Dummy, "", 0}, {logged});
        QTRY_VERIFY_WITH_TIMEOUT(f.link().state().has_value(), Patience);

        auto* list = f.find<QListView>("Liste_WCA");
        test::mouse::doubleClick(list->viewport(), f.rowCentre(0));
        QVERIFY(f.main->editMode());
        f.link().tune(7'074'000, "USB");
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 7074.000 kHz USB"), Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("14 Mhz"));
        QCOMPARE(f.text("Mode_A"), QStringLiteral("CW"));

        QTest::mouseClick(f.find("Efface_A"), Qt::LeftButton);
        test::mouse::click(list->viewport(), f.rowCentre(0));
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F1AAA"));
        f.link().tune(3'573'000, "USB");
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 3573.000 kHz USB"), Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("14 Mhz"));

        // A new contact starts on the radio's band and mode.
        QTest::mouseClick(f.find("Efface_A"), Qt::LeftButton);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("3.5 Mhz"));
        QCOMPARE(f.text("Mode_A"), QStringLiteral("SSB"));
    }

    // rigctld killed mid-session: a quiet line, no message, the entry goes on; started again,
    // it is found again and followed.
    void unpluggedRadio_isQuietAndFoundAgain()
    {
        test::Rigctld daemon;
        QVERIFY(daemon.start());
        QVERIFY(daemon.turnDial(14'074'000, "USB"));
        RadioFixture f({NetworkClient, daemon.address().toStdString(), 0});
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 14074.000 kHz USB"),
                                  Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("14 Mhz"));

        daemon.stop();
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), Retrying + daemon.address(), Patience);
        QVERIFY(f.prompt.shown.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QCOMPARE(f.text("Bande_A"), QStringLiteral("14 Mhz"));

        QVERIFY(daemon.start());
        QVERIFY(daemon.turnDial(7'074'000, "LSB"));
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 7074.000 kHz LSB"), Patience);
        QCOMPARE(f.text("Bande_A"), QStringLiteral("7.0 Mhz"));
        QCOMPARE(f.text("Mode_A"), QStringLiteral("SSB"));
        QVERIFY(keyboard::focusIsOn(f.find("Ref_A")));
        QVERIFY(f.prompt.shown.isEmpty());
    }

    // Radio settings written by another window are followed as the settings window's are.
    void radioSettingsWrittenElsewhere_areFollowed()
    {
        RadioFixture f({Dummy, "", 0});
        QTRY_VERIFY_WITH_TIMEOUT(f.link().state().has_value(), Patience);
        RadioConnection{NetworkClient, "localhost:1", 0}.store(f.settings);
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), Retrying + "localhost:1", Patience);
    }

    void noRadio_noStatusBar()
    {
        RadioFixture f({});
        QTest::qWait(2 * 500);
        QVERIFY(!f.main->findChild<QStatusBar*>());
        QCOMPARE(f.text("Bande_A"), QStringLiteral("1.8 Mhz"));
    }

    // The operator chooses a model by typing part of its name, its port and its speed; the
    // radio in use gives way to the new one.
    void settingsWindow_savesAndRestartsTheRadio()
    {
        RadioFixture f({Dummy, "", 0});
        QTRY_VERIFY_WITH_TIMEOUT(f.link().state().has_value(), Patience);

        f.find<QAction>("Mnu_Radio")->trigger();
        QWidget* setup = radioSetup();
        QVERIFY(setup);
        auto* models = test::child<QTreeView>(setup, "Radio_Modeles");
        QCOMPARE(models->currentIndex().siblingAtColumn(2).data().toString(),
                 QStringLiteral("Dummy"));
        auto* filter = test::child<QLineEdit>(setup, "Radio_Filtre");
        QVERIFY(keyboard::type(filter, "ic-7300"));
        QVERIFY(keyboard::press(filter));
        QCOMPARE(models->model()->rowCount(), 1);
        QCOMPARE(models->currentIndex().siblingAtColumn(2).data().toString(),
                 QStringLiteral("IC-7300"));
        auto* port = test::child<QLineEdit>(setup, "Radio_Port");
        QVERIFY(keyboard::tabTo(port));
        QVERIFY(keyboard::type(port, "/dev/no-such-radio"));
        auto* speed = test::child<QComboBox>(setup, "Radio_Vitesse");
        QVERIFY(keyboard::tabTo(speed));
        for (int step = 0; step < 5; ++step) // the model's own, 1200, 2400, 4800, 9600, 19200
            QVERIFY(keyboard::press(speed, Qt::Key_Down));
        QVERIFY(keyboard::tabTo(test::child<QPushButton>(setup, "Enregistrer")));
        QVERIFY(keyboard::press(QApplication::focusWidget()));

        QTRY_VERIFY(!shownRadioSetup());
        QCOMPARE(f.store->read("Setup ", "Radio Modele", ""), std::string("3073"));
        QCOMPARE(f.store->read("Setup ", "Radio Port", ""), std::string("/dev/no-such-radio"));
        QCOMPARE(f.store->read("Setup ", "Radio Vitesse", ""), std::string("19200"));
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), Retrying + "/dev/no-such-radio", Patience);
        QVERIFY(f.prompt.shown.isEmpty());

        // Opened again, it shows what is stored; back to the dummy radio on its own port.
        f.find<QAction>("Mnu_Radio")->trigger();
        setup = radioSetup();
        QVERIFY(setup);
        models = test::child<QTreeView>(setup, "Radio_Modeles");
        QCOMPARE(models->currentIndex().siblingAtColumn(0).data().toString(),
                 QStringLiteral("3073"));
        QCOMPARE(test::child<QComboBox>(setup, "Radio_Vitesse")->currentText(),
                 QStringLiteral("19200"));
        filter = test::child<QLineEdit>(setup, "Radio_Filtre");
        QVERIFY(keyboard::type(filter, "dummy"));
        test::mouse::click(models->viewport(),
                           models->visualRect(models->model()->index(0, 1)).center());
        port = test::child<QLineEdit>(setup, "Radio_Port");
        QVERIFY(keyboard::tabTo(port));
        QVERIFY(keyboard::press(port, Qt::Key_A, Qt::ControlModifier));
        QVERIFY(keyboard::press(port, Qt::Key_Backspace));
        QTest::mouseClick(test::child<QPushButton>(setup, "Enregistrer"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), QStringLiteral("Radio : 145000.000 kHz FM"),
                                  Patience);
        QCOMPARE(f.store->read("Setup ", "Radio Modele", ""), std::string("1"));
        QCOMPARE(f.store->read("Setup ", "Radio Port", ""), std::string());

        // Escape leaves without saving.
        f.find<QAction>("Mnu_Radio")->trigger();
        setup = radioSetup();
        QVERIFY(setup);
        filter = test::child<QLineEdit>(setup, "Radio_Filtre");
        QVERIFY(keyboard::type(filter, "ic-7300"));
        QVERIFY(keyboard::press(filter));
        QVERIFY(keyboard::press(test::child<QTreeView>(setup, "Radio_Modeles"), Qt::Key_Escape));
        QTRY_VERIFY(!shownRadioSetup());
        QCOMPARE(f.store->read("Setup ", "Radio Modele", ""), std::string("1"));
    }
};

QTEST_MAIN(RadioEntryTest)
#include "tst_radio_entry.moc"
