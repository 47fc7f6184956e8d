// The station window: its key filter, its checks and their messages in each language.

#include "platform/IniSettingsStore.h"
#include "support/ScriptedPrompt.h"
#include "support/UserInput.h"
#include "ui/common/FieldColours.h"
#include "ui/station/Station.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zuz;

// Tests the station callsign window: typed keys are upper-cased and '/' becomes '_', and
// validation either emits stationValidated, stores the callsign and hides the window, or shows one
// message in the window's language and leaves the stored callsign alone. Each test builds a
// StationFixture, which owns a temporary directory, INI-backed settings and the window, and finds
// the callsign field and the validation button by object name. Language is registered as a
// metatype so that data rows can carry it through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(zuz::Language)

namespace {

// Members are built in declaration order, so the directory exists before the store uses its path,
// and the store exists before the settings. The prompt and settings exist before the window, and
// the window exists before the two findChild lookups; reordering the fields would use members that
// are not yet built.
struct StationFixture {
    QTemporaryDir dir;
    test::ScriptedPrompt prompt;
    IniSettingsStore store{dir.filePath(QStringLiteral("ZUZ.ini"))};
    Settings settings{store};
    Station window;
    // findChild returns null when no child has that name, and the tests dereference both pointers
    // without checking.
    QLineEdit* callsign = window.findChild<QLineEdit*>(QStringLiteral("New_Indicatif"));
    QPushButton* validation = window.findChild<QPushButton*>(QStringLiteral("Validation"));

    // French is the default language, and the window also receives the temporary directory as a
    // path.
    explicit StationFixture(Language language = Language::Francais)
        : window(prompt, settings, dir.path().toStdString(), language)
    {
    }
};

} // namespace

class StationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void keys_areFilteredAsTyped()
    {
        StationFixture f;
        // Typing sends real key events, so the window is shown and made active first.
        QVERIFY(test::keyboard::showActive(&f.window));
        QVERIFY(test::keyboard::type(f.callsign, QStringLiteral("f4abc/p")));
        // Worked example: "f4abc/p" is upper-cased and its '/' replaced, which gives "F4ABC_P".
        QCOMPARE(f.callsign->text(), QStringLiteral("F4ABC_P"));
        // The field is light green while an entry is in progress and turns white again after Enter
        // (below).
        QCOMPARE(fieldColour(f.callsign), QColor(192, 255, 192));

        // Enter hands over to the button, which a further Enter clicks.
        QVERIFY(test::keyboard::press(f.callsign));
        QCOMPARE(f.callsign->text(), QStringLiteral("F4ABC_P"));
        QCOMPARE(fieldColour(f.callsign), QColor(Qt::white));
        QCOMPARE(f.window.focusWidget(), f.validation);
        // The spy is created only after focus has moved, so it counts just the click made by the
        // second Enter.
        QSignalSpy validated(&f.window, &Station::stationValidated);
        QVERIFY(test::keyboard::press(f.validation));
        QCOMPARE(validated.size(), 1);
        QCOMPARE(validated.at(0).at(0).toString(), QStringLiteral("F4ABC_P"));
        QCOMPARE(f.settings.stationCallsign(), std::string("F4ABC_P"));
        QVERIFY(!f.window.isVisible());
    }

    // The rows cover an empty field, 13 characters (one over the 12-character limit), and a dash,
    // a space or an accented letter. The remaining column shows that the field is cleared for
    // empty or bad-character input but kept when it is too long. Messages must match exactly,
    // including the trailing space in the dash row.
    void refusedCallsigns_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("empty, French") << Language::Francais << ""
                                       << "Vous devez entrer un indicatif"
                                       << "";
        QTest::newRow("empty, Italian") << Language::Italien << ""
                                        << "Devi immettere un nominativo"
                                        << "";
        QTest::newRow("13 characters, English") << Language::Anglais << "F4ABCDEFGHIJK"
                                                << "12 characters max for the call sign"
                                                << "F4ABCDEFGHIJK";
        QTest::newRow("13 characters, French") << Language::Francais << "F4ABCDEFGHIJK"
                                               << "12 caracteres maxi pour l'indicatif"
                                               << "F4ABCDEFGHIJK";
        QTest::newRow("dash, French")
            << Language::Francais << "F4-ABC"
            << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "
            << "";
        QTest::newRow("blank, Italian")
            << Language::Italien << "F4 ABC"
            << "Il nominativo ammette solo lettere, cifre, ed il signo '_'"
            << "";
        QTest::newRow("accented letter, English")
            << Language::Anglais << "F4ABÉ"
            << "The call sign should contain only numbers or letters and the sign '_'"
            << "";
    }

    void refusedCallsigns()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, remaining);
        StationFixture f(language);
        // A stored callsign is set first so the test can show that a refused entry does not
        // overwrite it.
        f.settings.setStationCallsign("F4OLD");
        f.window.show();
        QSignalSpy validated(&f.window, &Station::stationValidated);
        // setText and click bypass the key filter, so characters it would change reach the
        // validation check unaltered.
        f.callsign->setText(typed);
        f.validation->click();
        // Exactly one message goes through the prompt for each refusal.
        QCOMPARE(f.prompt.shown, QStringList{message});
        QCOMPARE(f.callsign->text(), remaining);
        QCOMPARE(validated.size(), 0);
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.settings.stationCallsign(), std::string("F4OLD"));
    }

    // Both fixtures exist at once, and each one has its own temporary directory and settings file.
    void captions_followTheLanguage()
    {
        StationFixture italian(Language::Italien);
        QCOMPARE(italian.window.windowTitle(), QStringLiteral("Selezione Nominativo"));
        QCOMPARE(italian.window.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Nominativo della Stazione"));
        QCOMPARE(italian.validation->text(), QStringLiteral("Convalida"));
        StationFixture french;
        QCOMPARE(french.window.windowTitle(), QStringLiteral("Selection Indicaif"));
        QCOMPARE(french.window.findChild<QLabel*>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("!!! Pour la saisie du call la \"/\" est remplacée par le \"_\" "));
    }
};

QTEST_MAIN(StationWindowTest)
#include "tst_station_window.moc"
