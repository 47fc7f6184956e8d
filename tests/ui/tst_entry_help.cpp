// The entry's help at the radio, driven with keys as an operator gives them: the earlier
// contacts of the callsign and of the site beside the fields, the save without question,
// Ctrl+Enter, the completion of the prefix and the site's name as the number is typed.

#include "core/log/QsoRecord.h"
#include "core/sites/SiteList.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QListView>

using namespace zuz;
using test::MainFixture;
namespace keyboard = test::keyboard;
using Lines = std::vector<std::string>;

namespace {

const test::LogLineBuilder Contact =
    test::LogLineBuilder().time("10:15").mode("SSB").band("14 Mhz").reports("59", "59");

const Lines Sites = {"Rev 001 01/01/16;;;",
                     "reference;status;name;program",
                     "DLFF-0001;active;Nationalpark Harz;DLFF",
                     "FFF-0025;active;Marais de la Vilaine;FFF",
                     "FFF-0100;active;For\xEAt de Rambouillet;FFF",
                     "FKFF-0001;active;Lagon de Nouvelle-Cal\xE9"
                     "donie;FKFF",
                     "IFF-0001;active;Parco del Ticino;IFF"};

// A station F4ABC with a log and a small site list, its main window started; with
// `confirmation`, the option "Confirmer chaque QSO" stored so before the start.
struct HelpFixture : MainFixture {
    static constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

    explicit HelpFixture(const Lines& log = {}, const char* confirmation = nullptr)
    {
        settings.setStationCallsign("F4ABC");
        if (confirmation)
            store->write("Setup F4ABC", "Confirmer chaque QSO", confirmation);
        test::writeLines(logPath("F4ABC"), log);
        test::writeLines(SiteList(context.programDirectory).path(), Sites);
        start();
    }

    [[nodiscard]] bool enter(const char* name, const QString& text)
    {
        return keyboard::replaceAndEnter(find(name), text);
    }
    [[nodiscard]] bool press(const char* name, Qt::Key key = Qt::Key_Return,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return keyboard::press(find(name), key, modifiers);
    }
    // Types a new contact's callsign and prefix: the focus is then in the number.
    [[nodiscard]] bool typeUpToTheNumber()
    {
        return enter("Ind_A", "F5XYZ") && enter("Ref_A", "FFF") &&
               keyboard::focusIsOn(find("Num_A"));
    }
    // Double-clicks the first contact and passes callsign, prefix and number with Enter:
    // the focus is then in the date.
    [[nodiscard]] bool modifyFirstContactUpToTheDate()
    {
        auto* list = find<QListView>("Liste_WCA");
        test::mouse::doubleClick(list->viewport(),
                                 list->visualRect(list->model()->index(0, 0)).center());
        return press("Ind_A") && press("Ref_A") && press("Num_A") &&
               keyboard::focusIsOn(find("Date_A"));
    }

    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    QString text(const char* name) const { return find<QLineEdit>(name)->text(); }
    QStringList rows(const char* listName) const
    {
        const auto* model = find<QListView>(listName)->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    // What the worked-before panel shows: its texts and its two lists, empty texts left out.
    QStringList panel() const
    {
        QStringList shown;
        for (const char* name :
             {"workedBeforeStation", "workedBeforeSite", "workedBeforeSiteBands"})
            if (!label(name).isEmpty())
                shown << label(name);
        return shown + rows("workedBeforeStationContacts") + rows("workedBeforeSiteContacts");
    }
    QAbstractItemView* completions() const
    {
        return find<QLineEdit>("Ref_A")->completer()->popup();
    }
    QStringList completionRows() const
    {
        QStringList rows;
        for (int row = 0; row < completions()->model()->rowCount(); ++row)
            rows << completions()->model()->index(row, 0).data().toString();
        return rows;
    }

    Lines logLines() const { return *LogFile(context.programDirectory, "F4ABC").readLines(); }
};

const QString SaveQuestion = QStringLiteral("Voulez vous enregistrer ces données ?");

} // namespace

class EntryHelpTest : public QObject {
    Q_OBJECT

private slots:
    // The callsign's contacts once it is confirmed, the site's once the number is; nothing
    // after a reset; the index follows the log, the texts the language.
    void workedBefore_showsTheCallsignThenTheSite()
    {
        HelpFixture f(
            {Contact.callsign("F5XYZ/P").reference("FFF-0025").date("01/01/99").mode("CW"),
             Contact.callsign("F5XYZ").reference("IFF-0001").date("03/03/49").band("7.0 Mhz"),
             Contact.callsign("F1AAA").reference("FFF-25").date("15/06/05").mode("FM")});
        QCOMPARE(f.panel(), QStringList{});
        QCOMPARE(f.find<QGroupBox>("workedBeforePanel")->title(), QStringLiteral("Déjà contacté"));

        QVERIFY(keyboard::type(f.find("Ind_A"), "f5xyz"));
        QCOMPARE(f.panel(), QStringList{});
        QVERIFY(f.press("Ind_A"));
        // 2049 before 1999: the century as the log's sort takes it.
        const QStringList station = {"F5XYZ  2 QSO", "03/03/49 IFF-0001   7.0 Mhz SSB",
                                     "01/01/99 FFF-0025   14 Mhz  CW  F5XYZ/P"};
        QCOMPARE(f.panel(), station);

        QVERIFY(f.enter("Ref_A", "FFF"));
        QCOMPARE(f.panel(), station);
        QVERIFY(f.enter("Num_A", "0025"));
        QCOMPARE(f.prompt.shown,
                 QStringList{"Site deja contacté le 01/01/99 : nouvelle bande, nouveau mode"});
        QCOMPARE(f.panel(), QStringList({"F5XYZ  2 QSO", "FFF-0025  2 QSO",
                                         "Bandes et modes : 14 Mhz (CW, FM)"}) +
                                station.mid(1) +
                                QStringList({"15/06/05 F1AAA        14 Mhz  FM",
                                             "01/01/99 F5XYZ/P      14 Mhz  CW"}));

        // Clearing the entry clears the panel.
        test::mouse::click(f.find("Efface_A"), f.find("Efface_A")->rect().center());
        QVERIFY(keyboard::focusIsOn(f.find("Ind_A")));
        QCOMPARE(f.panel(), QStringList{});

        // A contact saved shows at once; in English, a station never worked says so.
        f.find<QAction>("Mnu_Anglais")->trigger();
        QCOMPARE(f.find<QGroupBox>("workedBeforePanel")->title(), QStringLiteral("Worked before"));
        QVERIFY(f.typeUpToTheNumber());
        QVERIFY(f.enter("Num_A", "0100"));
        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Mode_A", Qt::Key_Return, HelpFixture::Ctrl));
        QCOMPARE(f.panel(), QStringList{});
        QVERIFY(f.enter("Ind_A", "F5XYZ/M"));
        QCOMPARE(f.rows("workedBeforeStationContacts"),
                 QStringList({"03/03/49 IFF-0001   7.0 Mhz SSB F5XYZ",
                              "03/04/16 FFF-0100   1.8 Mhz SSB F5XYZ",
                              "01/01/99 FFF-0025   14 Mhz  CW  F5XYZ/P"}));
        test::mouse::click(f.find("Efface_A"), f.find("Efface_A")->rect().center());
        QVERIFY(f.enter("Ind_A", "F9NEW"));
        QCOMPARE(f.panel(), QStringList{"F9NEW  not worked before"});
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // The option's menu entries and the question at the save.
    void saveQuestion_followsTheOption_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::newRow("asked, by default") << true;
        QTest::newRow("not asked") << false;
    }

    void saveQuestion_followsTheOption()
    {
        QFETCH(bool, asks);
        HelpFixture f;
        QVERIFY(f.find<QAction>("Mnu_Confirmer_Oui")->isChecked());
        f.find<QAction>(asks ? "Mnu_Confirmer_Oui" : "Mnu_Confirmer_Non")->trigger();
        QCOMPARE(f.store->read("Setup F4ABC", "Confirmer chaque QSO", ""),
                 std::string(asks ? "Oui" : "Non"));
        if (asks)
            f.prompt.answers.enqueue(true);

        QVERIFY(f.typeUpToTheNumber());
        QVERIFY(f.enter("Num_A", "0025"));
        for (const char* name : {"Mode_A", "Bande_A", "RST_A", "RST_B", "Rem_A", "QSL_A", "QSLE_A"})
            QVERIFY(f.press(name));
        QVERIFY(f.press("Valide_A"));

        QCOMPARE(f.prompt.shown, asks ? QStringList{SaveQuestion} : QStringList{});
        QVERIFY(f.prompt.unexpected.isEmpty());
        QCOMPARE(f.logLines().size(), std::size_t(1));
        QVERIFY(f.logLines()[0].starts_with("F5XYZ "));
        QVERIFY(keyboard::focusIsOn(f.find("Ind_A")));
    }

    // Stored off: the option shows so at the start, the save still checks every field,
    // then writes without asking.
    void saveQuestion_offAtStart_stillChecksEveryField()
    {
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        HelpFixture f(log, "Non");
        QVERIFY(f.find<QAction>("Mnu_Confirmer_Non")->isChecked());
        QVERIFY(f.modifyFirstContactUpToTheDate());
        QVERIFY(f.press("Date_A", Qt::Key_A, Qt::ControlModifier));
        QVERIFY(keyboard::type(f.find("Date_A"), "31/04/24"));
        test::mouse::click(f.find("Valide_A"), f.find("Valide_A")->rect().center());
        QCOMPARE(f.prompt.shown,
                 QStringList{"Cette date n'existe pas : vérifiez le jour et le mois"});
        QCOMPARE(f.logLines(), log);
        QVERIFY(keyboard::focusIsOn(f.find("Date_A")));

        QVERIFY(f.enter("Date_A", "30/04/24"));
        test::mouse::click(f.find("Valide_A"), f.find("Valide_A")->rect().center());
        QCOMPARE(QsoRecord::fromLine(f.logLines().at(0)).date, std::string("30/04/24"));
        QCOMPARE(f.prompt.shown.size(), 1);
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // Ctrl with Return or the keypad's Enter: the field's own Enter, then the save, from a
    // text box, a combo box (which keeps the focus itself) or a check box.
    void ctrlEnter_saves_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("saved"); // date, mode and reports of the line written
        QTest::newRow("number") << QByteArray("Num_A") << int(Qt::Key_Return) << false
                                << "03/04/16 SSB 59 59";
        QTest::newRow("mode typed, keypad Enter")
            << QByteArray("Mode_A") << int(Qt::Key_Enter) << false << "03/04/16 CW 599 599";
        QTest::newRow("mode, question asked")
            << QByteArray("Mode_A") << int(Qt::Key_Return) << true << "03/04/16 SSB 59 59";
        QTest::newRow("check box")
            << QByteArray("QSL_A") << int(Qt::Key_Return) << false << "03/04/16 SSB 59 59";
        QTest::newRow("date of a contact modified")
            << QByteArray("Date_A") << int(Qt::Key_Return) << false << "05/04/24 SSB 59 59";
    }

    void ctrlEnter_saves()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, key);
        QFETCH(bool, asks);
        QFETCH(QString, saved);
        const Lines log = {Contact.callsign("F1AAA").reference("IFF-0001").date("01/01/16")};
        HelpFixture f(log, asks ? "Oui" : "Non");
        const bool modification = field == "Date_A";
        if (modification) {
            QVERIFY(f.modifyFirstContactUpToTheDate());
            QVERIFY(f.press("Date_A", Qt::Key_A, Qt::ControlModifier));
            QVERIFY(keyboard::type(f.find("Date_A"), "05/04/24"));
        } else {
            QVERIFY(f.typeUpToTheNumber());
            QVERIFY(keyboard::type(f.find("Num_A"), "0025"));
        }
        if (field == "Mode_A" || field == "QSL_A")
            QVERIFY(f.press("Num_A"));
        if (saved.contains("CW")) {
            QVERIFY(f.press("Mode_A", Qt::Key_A, Qt::ControlModifier));
            QVERIFY(keyboard::type(f.find("Mode_A"), "cw"));
        }
        if (field == "QSL_A")
            for (const char* name : {"Mode_A", "Bande_A", "RST_A", "RST_B", "Rem_A"})
                QVERIFY(f.press(name));
        if (asks)
            f.prompt.answers.enqueue(true);
        QVERIFY(f.press(field.constData(), Qt::Key(key), HelpFixture::Ctrl));

        const Lines lines = f.logLines();
        QCOMPARE(lines.size(), std::size_t(modification ? 1 : 2));
        const QsoRecord r = QsoRecord::fromLine(lines.back());
        QCOMPARE(
            QString::fromStdString(r.date + ' ' + r.mode + ' ' + r.rstReceived + ' ' + r.rstSent)
                .simplified(),
            saved);
        QCOMPARE(f.prompt.shown, asks ? QStringList{SaveQuestion} : QStringList{});
        QVERIFY(f.prompt.unexpected.isEmpty());
        QVERIFY(keyboard::focusIsOn(f.find("Ind_A")));
        QVERIFY(f.text("Ind_A").isEmpty());
    }

    // Ctrl+Enter refused: the field that fails shows its message and takes the focus, the
    // current one or a later one; before the reference is confirmed it is only Enter.
    void ctrlEnter_refuses_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("the field itself")
            << QByteArray("Date_A") << "32/01/16"
            << QStringList{"Cette date n'existe pas : vérifiez le jour et le mois"}
            << QByteArray("Date_A");
        QTest::newRow("a later field") << QByteArray("Date_A") << "01/06/16"
                                       << QStringList{"Entrez une Heure"} << QByteArray("Heure_A");
        QTest::newRow("before the reference")
            << QByteArray("Ind_A") << "F5XYZ" << QStringList{} << QByteArray("Ref_A");
    }

    void ctrlEnter_refuses()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, focus);
        HelpFixture f({}, "Non");
        f.find<QAction>("Mnu_Date_Auto_Non")->trigger();
        if (field == "Date_A") {
            QVERIFY(f.typeUpToTheNumber());
            QVERIFY(f.enter("Num_A", "0025"));
        }
        QVERIFY(keyboard::type(f.find(field.constData()), typed));
        QVERIFY(f.press(field.constData(), Qt::Key_Return, HelpFixture::Ctrl));

        QCOMPARE(f.prompt.shown, messages);
        QVERIFY(keyboard::focusIsOn(f.find(focus.constData())));
        QCOMPARE(f.find(focus.constData())->palette().color(QPalette::Base), QColor(192, 255, 192));
        QCOMPARE(f.text(field.constData()), typed);
        QVERIFY(f.logLines().empty());
    }

    // The prefix completed from the site list through its pop-up list, with the keys of a
    // keyboard: typed letters still become capitals, Enter still checks, Escape only closes
    // the list.
    void prefix_completesFromTheSiteList()
    {
        HelpFixture f;
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QWidget* prefix = f.find("Ref_A");
        QVERIFY(keyboard::typeThroughWindow(prefix, "f"));
        QVERIFY(f.completions()->isVisible());
        QCOMPARE(f.completionRows(), QStringList({"FFF", "FKFF"}));

        // Typed while the list is open: a capital, and the list narrows.
        QVERIFY(keyboard::typeThroughWindow(prefix, "k"));
        QCOMPARE(f.text("Ref_A"), QStringLiteral("FK"));
        QCOMPARE(f.completionRows(), QStringList{"FKFF"});
        QVERIFY(keyboard::pressThroughWindow(prefix, Qt::Key_Backspace));
        QCOMPARE(f.completionRows(), QStringList({"FFF", "FKFF"}));

        // Escape closes the list and leaves the entry as it is.
        QVERIFY(keyboard::pressThroughWindow(prefix, Qt::Key_Escape));
        QTest::qWait(200); // a click of the clearing button would have come by now
        QVERIFY(!f.completions()->isVisible());
        QCOMPARE(f.text("Ind_A"), QStringLiteral("F5XYZ"));
        QCOMPARE(f.text("Ref_A"), QStringLiteral("F"));

        // Chosen with the arrows, taken and checked by one Enter.
        QVERIFY(keyboard::pressThroughWindow(prefix, Qt::Key_Backspace));
        QVERIFY(keyboard::typeThroughWindow(prefix, "f"));
        QVERIFY(keyboard::pressThroughWindow(prefix, Qt::Key_Down));
        QVERIFY(keyboard::pressThroughWindow(prefix, Qt::Key_Down));
        QCOMPARE(f.text("Ref_A"), QStringLiteral("FKFF"));
        QVERIFY(keyboard::pressThroughWindow(prefix, Qt::Key_Return));
        QVERIFY(!f.completions()->isVisible());
        QVERIFY(keyboard::focusIsOn(f.find("Num_A")));
        QCOMPARE(f.text("Ref_A"), QStringLiteral("FKFF"));
        QVERIFY(f.prompt.shown.isEmpty());
    }

    // Enter with the list open checks what the field holds, as typed: a prefix the list
    // does not hold, or one too long, is the field's own business.
    void prefix_enterWithTheListOpen_checksTheField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("shorter than the completions")
            << "ff" << QStringList{"Le préfixe d'une référence finit par FF (FFF, ONFF, I1FF...)"}
            << QByteArray("Ref_A");
        QTest::newRow("not in the list") << "kff" << QStringList{} << QByteArray("Num_A");
        QTest::newRow("too long")
            << "fkffff"
            << QStringList{"5 caracteres maxi pour le préfixe : la référence doit tenir en 10 "
                           "caracteres"}
            << QByteArray("Ref_A");
    }

    void prefix_enterWithTheListOpen_checksTheField()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, focus);
        HelpFixture f;
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QVERIFY(keyboard::typeThroughWindow(f.find("Ref_A"), typed));
        QVERIFY(keyboard::pressThroughWindow(f.find("Ref_A"), Qt::Key_Return));
        QCOMPARE(f.prompt.shown, messages);
        QCOMPARE(f.text("Ref_A"), typed.toUpper());
        QVERIFY(keyboard::focusIsOn(f.find(focus.constData())));
        QVERIFY(!f.completions()->isVisible());
    }

    // The site's name beside its caption as the digits are typed, while the number has the
    // focus; the field itself is filled at Enter. A new list on disk counts at the next
    // visit of the field.
    void number_showsTheSiteNameAsTyped()
    {
        HelpFixture f;
        QVERIFY(f.typeUpToTheNumber());
        QWidget* number = f.find("Num_A");
        QVERIFY(keyboard::type(number, "01"));
        QCOMPARE(f.label("siteNamePreview"), QString());
        QVERIFY(keyboard::type(number, "00"));
        QCOMPARE(f.label("siteNamePreview"), QStringLiteral("FORÊT DE RAMBOUILLET"));
        QVERIFY(f.text("Rem_A").isEmpty());
        QVERIFY(keyboard::type(number, "A"));
        QCOMPARE(f.prompt.shown, QStringList{"Que des chiffres"});
        QCOMPARE(f.label("siteNamePreview"), QString());
        QVERIFY(f.press("Num_A", Qt::Key_Backspace));
        QCOMPARE(f.label("siteNamePreview"), QStringLiteral("FORÊT DE RAMBOUILLET"));

        QVERIFY(f.press("Num_A"));
        QVERIFY(keyboard::focusIsOn(f.find("Mode_A")));
        QCOMPARE(f.label("siteNamePreview"), QString());
        QCOMPARE(f.text("Rem_A"), QStringLiteral("FORÊT DE RAMBOUILLET"));

        Lines renamed = Sites;
        renamed[4] = "FFF-0100;active;Massif de Rambouillet;FFF";
        test::writeLines(SiteList(f.context.programDirectory).path(), renamed);
        test::mouse::click(number, number->rect().center());
        QVERIFY(keyboard::focusIsOn(number));
        QCOMPARE(f.label("siteNamePreview"), QStringLiteral("MASSIF DE RAMBOUILLET"));
    }

    // A site missing from the list is accepted, and said so beside the site name's caption
    // once the four digits are typed, and still once the reference is confirmed: no key.
    void referenceMissingFromTheList_isSaidWithoutAQuestion()
    {
        HelpFixture f;
        const QString missing = QStringLiteral("Référence absente de la liste des sites");
        QVERIFY(f.enter("Ind_A", "F5XYZ"));
        QVERIFY(f.enter("Ref_A", "ZZFF"));
        QVERIFY(keyboard::type(f.find("Num_A"), "000"));
        QCOMPARE(f.label("siteNamePreview"), QString());
        QVERIFY(keyboard::type(f.find("Num_A"), "1"));
        QCOMPARE(f.label("siteNamePreview"), missing);
        QVERIFY(f.press("Num_A"));
        QVERIFY(keyboard::focusIsOn(f.find("Mode_A")));
        QCOMPARE(f.label("siteNamePreview"), missing);
        QVERIFY(f.prompt.shown.isEmpty());
        f.find<QAction>("Mnu_Italien")->trigger();
        QCOMPARE(f.label("siteNamePreview"),
                 QStringLiteral("Referenza assente dalla lista dei siti"));

        f.prompt.answers.enqueue(true);
        QVERIFY(f.press("Mode_A", Qt::Key_Return, HelpFixture::Ctrl));
        QCOMPARE(f.logLines().size(), std::size_t(1));
        QCOMPARE(
            QString::fromStdString(QsoRecord::fromLine(f.logLines().back()).reference).trimmed(),
            QStringLiteral("ZZFF-0001"));
        QCOMPARE(f.label("siteNamePreview"), QString());
    }

    // "Bandeau": a site already contacted is told on a line of the entry and in the panel,
    // with no message to answer; the line follows the band and the mode chosen, and goes
    // with the entry.
    void siteAlert_asALine()
    {
        HelpFixture f({Contact.callsign("F1AAA").reference("FFF-0025").date("12/03/16")});
        QVERIFY(f.find<QAction>("Mnu_Alerte_Fenetre")->isChecked());
        f.find<QAction>("Mnu_Alerte_Bandeau")->trigger();
        QCOMPARE(f.store->read("Setup F4ABC", "Alerte Site Deja Contacte", ""),
                 std::string("Bandeau"));
        const auto shows = [&f](const QString& said) {
            return f.label("siteAlertBanner") == said && f.label("workedBeforeAlert") == said;
        };

        QVERIFY(f.typeUpToTheNumber());
        QVERIFY(f.enter("Num_A", "0025"));
        QVERIFY(f.prompt.shown.isEmpty());
        QVERIFY(shows("Site deja contacté le 12/03/16 : nouvelle bande"));
        QVERIFY(f.press("Mode_A", Qt::Key_Down)); // SSB to CW
        QVERIFY(f.press("Mode_A"));
        QVERIFY(shows("Site deja contacté le 12/03/16 : nouvelle bande, nouveau mode"));
        for (int down = 0; down < 4; ++down) // 1.8 Mhz to 14 Mhz
            QVERIFY(f.press("Bande_A", Qt::Key_Down));
        QVERIFY(f.press("Bande_A"));
        QVERIFY(shows("Site deja contacté le 12/03/16 : nouveau mode"));

        QVERIFY(f.press("RST_A", Qt::Key_Escape));
        QTRY_VERIFY(shows(QString()));
        QVERIFY(!f.find("workedBeforeAlert")->isVisible());
        QVERIFY(f.prompt.unexpected.isEmpty());
    }

    // The fewest keys for a contact in real-time entry, as a keyboard gives them: the
    // callsign, the prefix, the number and Ctrl+Enter, with the question off. The band and
    // the mode are those last used, the reports preset, the name from the site list.
    void fewestKeys_logAContact()
    {
        HelpFixture f({}, "Non");
        int presses = 0;
        const auto type = [&](const char* field, const QString& keys) {
            presses += int(keys.size());
            return keyboard::typeThroughWindow(f.find(field), keys);
        };
        const auto press = [&](const char* field, Qt::KeyboardModifiers modifiers = {}) {
            ++presses;
            return keyboard::pressThroughWindow(f.find(field), Qt::Key_Return, modifiers);
        };
        QVERIFY(type("Ind_A", "f5xyz"));
        QVERIFY(press("Ind_A"));
        QVERIFY(type("Ref_A", "fff"));
        QVERIFY(press("Ref_A"));
        QVERIFY(type("Num_A", "0025"));
        QVERIFY(press("Num_A", HelpFixture::Ctrl));

        QCOMPARE(presses, 15);
        QCOMPARE(f.logLines(), Lines{test::LogLineBuilder()
                                         .callsign("F5XYZ")
                                         .reference("FFF-0025")
                                         .date("03/04/16")
                                         .time("18:38")
                                         .mode("SSB")
                                         .band("1.8 Mhz")
                                         .reports("59", "59")
                                         .siteName("MARAIS DE LA VILAINE")
                                         .line()});
        QVERIFY(f.prompt.shown.isEmpty());
        QVERIFY(keyboard::focusIsOn(f.find("Ind_A")));
    }
};

QTEST_MAIN(EntryHelpTest)
#include "tst_entry_help.moc"
