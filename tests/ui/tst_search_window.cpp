// The search window on real widgets: its fields and their checks on Enter, the three
// criteria, the remembered band and the return to the chosen contact.

#include "core/log/ListLine.h"
#include "core/station/Settings.h"
#include "support/ListHeaderCheck.h"
#include "support/LogLineBuilder.h"
#include "support/UserInput.h"
#include "support/WindowFixture.h"
#include "ui/document/LogListModel.h"
#include "ui/search/Recherche_Indicatif.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace zuz;
using test::child;
namespace keyboard = test::keyboard;

// Registers Language with the meta-type system so that the data functions below can use it as a
// column type in QTest::addColumn<Language> and read it back with QFETCH.
Q_DECLARE_METATYPE(zuz::Language)

namespace {

// Holds the fields the five contacts share. Each line of Log adds its own callsign, reference and
// band.
const test::LogLineBuilder Contact =
    test::LogLineBuilder().date("12/03/16").time("18:34").mode("CW");

// The tests name contacts by their place in this list, from 1 to 5. For example, the callsign part
// "F5" is expected to find 1 (F5ABC) and 3 (EA/F5XY). The reference "fff-0025" is expected to find
// 1 and also 3, whose reference is written FFF-25.
const std::vector<std::string> Log = {
    Contact.callsign("F5ABC").reference("FFF-0025").band("14 Mhz"),
    Contact.callsign("ON4XYZ").reference("ONFF-0123").band("7.0 Mhz"),
    Contact.callsign("EA/F5XY").reference("FFF-25").band("144 Mhz"),
    Contact.callsign("DL1AB").reference("DLFF-0001").band("14 Mhz"),
    Contact.callsign("F4ZZZ").reference("FFF-0110").band("432 Mhz"),
};

// The search window over a main list holding Log.
struct SearchFixture : test::WindowFixture {
    // The main list the window searches. rebuiltMainList_findsTheLinesAgain replaces its lines
    // while the window is open, and expects the results to follow.
    LogListModel model;
    // A QPointer becomes null once the window deletes itself after a double click, which
    // doubleClick_returnsToTheContactAndCloses waits for. Deleting a null pointer in reopen or in
    // the destructor does nothing.
    QPointer<Recherche_Indicatif> window;

    explicit SearchFixture(Language language = Language::Francais)
    {
        // The log is loaded before the window is built, so the first window already searches the
        // five contacts.
        model.setLogLines(Log);
        reopen(language);
    }
    // If the window has already closed and deleted itself, the QPointer is null here and nothing
    // is deleted twice.
    ~SearchFixture() { delete window; }

    // Builds a fresh window on the same model and settings store. The band tests use this to check
    // what a new opening reads back from the stored band.
    void reopen(Language language = Language::Francais)
    {
        delete window;
        window = new Recherche_Indicatif(context, model, language, Station);
        window->show();
        // Keys go to the focus widget of the active window, as on a desktop.
        window->activateWindow();
        // A QVERIFY failure here returns only from reopen. The calling test carries on, but it is
        // already marked as failed.
        QVERIFY(keyboard::waitActive(window));
    }

    QLineEdit* indica() const { return child<QLineEdit>(window, "Indica"); }
    QLineEdit* refa() const { return child<QLineEdit>(window, "Refa"); }
    QComboBox* banda() const { return child<QComboBox>(window, "Banda"); }
    QRadioButton* option(int index) const
    {
        // The options are named Option1_1 to Option1_3. The tests use 1 for the callsign
        // criterion, 2 for the reference and 3 for the band.
        return child<QRadioButton>(window, QByteArray("Option1_" + QByteArray::number(index)));
    }

    // The contact numbers of the found lines.
    QStringList found() const
    {
        // The result list's own model, which is separate from the main LogListModel.
        const auto* list = child<QListView>(window, "QSO_Effectues")->model();
        QStringList numbers;
        for (int row = 0; row < list->rowCount(); ++row)
            numbers << list->index(row, 0).data().toString().left(5).trimmed();
        return numbers;
    }

    [[nodiscard]] bool typeAndEnter(QWidget* field, const QString& typed)
    {
        // Enter is pressed only if the typing succeeded.
        return keyboard::type(field, typed) && keyboard::press(field);
    }

    // Clicks an option as the operator does; options 1 and 2 hand the focus to their field.
    void choose(int index) const
    {
        // A real click, unlike setChecked, goes through the window's focus handling. This is why
        // choose(2) is expected to leave the focus in Refa.
        test::mouse::click(option(index), option(index)->rect().center());
    }

    // Clicks into the text of the band field, which takes the focus.
    void clickIntoBand() const { test::mouse::click(banda(), QPoint(8, banda()->height() / 2)); }

    // Reads the stored band index. It is 10 for the last of the 11 bands and -1 after a band typed
    // outside the list.
    int storedBand() { return Settings(store).index(setting::SearchBand, Station); }
};

} // namespace

// Every test builds its own SearchFixture, so no window or result list carries over from one test
// to the next.
class SearchWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The captions differ by language. The Italian option 2 reads "Data" rather than "Reference",
    // and the English QSL header is spaced "R   S".
    void opens_withItsCaptionsAndOptionOne_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("option2");
        QTest::addColumn<QString>("qslColumns");
        QTest::newRow("French") << Language::Francais << "Rechercher un QSO"
                                << "Reference"
                                << "R  E";
        QTest::newRow("Italian") << Language::Italien << "Ricercare un QSO"
                                 << "Data"
                                 << "R  E";
        QTest::newRow("English") << Language::Anglais << "Search QSO"
                                 << "Reference"
                                 << "R   S";
    }

    void opens_withItsCaptionsAndOptionOne()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, option2);
        QFETCH(QString, qslColumns);
        SearchFixture f(language);
        QCOMPARE(f.window->windowTitle(), title);
        QCOMPARE(f.option(2)->text(), option2);
        QCOMPARE(child<QLabel>(f.window, "Label1")->text(), qslColumns);
        QCOMPARE(child<QLabel>(f.window, "Label2")->text(), QStringLiteral("QSL"));
        // The same French tooltip is expected in every data row, including the English and Italian
        // ones.
        QCOMPARE(child<QListView>(f.window, "QSO_Effectues")->toolTip(),
                 QStringLiteral("Double clique sur le QSO pour retour au log"));
        QVERIFY(f.option(1)->isChecked());
        QCOMPARE(f.window->focusWidget(), f.indica());
        // The 11 bands have indices 0 to 10. The window opens on index 0, 1.8 Mhz.
        QCOMPARE(f.banda()->count(), 11);
        QCOMPARE(f.banda()->currentText(), QStringLiteral("1.8 Mhz"));
    }

    void header_titlesStandOverTheirColumns()
    {
        SearchFixture f;
        f.indica()->setText(QStringLiteral("F5ABC"));
        // Setting the text directly and calling the search slot skips the keyboard. This gives
        // exactly one result row, F5ABC, to line the titles up against.
        f.window->Rechercher_QSO();
        auto* list = child<QListView>(f.window, "QSO_Effectues");
        QCOMPARE(list->model()->rowCount(), 1);
        using L = ListLine;
        // These are the start columns of the row's fields. titlesStandOver checks that the titles
        // of Label13 begin over these positions in row 0, and that the QSL flags sit under Label1
        // and Label2.
        const QList<int> fields{L::Number.start,  L::Callsign.start,    L::ReferenceField.start,
                                L::Date.start,    L::Time.start,        L::Mode.start,
                                L::Band.start,    L::RstReceived.start, L::RstSent.start,
                                L::SiteName.start};
        const QList<int> flags{L::QslReceivedColumn, L::QslSentColumn};
        const auto standOver = [&] {
            return test::titlesStandOver(child<ListHeaderLabel>(f.window, "Label13"), list, 0,
                                         fields) &&
                   test::titlesStandOver(child<ListHeaderLabel>(f.window, "Label1"), list, 0,
                                         flags) &&
                   test::titlesStandOver(child<ListHeaderLabel>(f.window, "Label2"), list, 0,
                                         {L::QslReceivedColumn});
        };

        // The alignment is checked at a large size and at the smallest size. QTRY_VERIFY waits for
        // the relayout after each resize.
        for (const QSize size : {QSize(1400, 700), QSize(1, 1)}) {
            f.window->resize(size);
            QTRY_VERIFY(standOver());
        }
        // After shrinking, the rows are wider than the view. Scrolling fully to the right checks
        // that the titles move with the columns.
        QScrollBar* sideways = list->horizontalScrollBar();
        QTRY_VERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum());
        QVERIFY(standOver());
    }

    // Text typed first into the reference must not count. Switching back to option 1 and typing
    // "f5" is expected to upper-case it, find contacts 1 and 3, empty both fields and show no
    // message.
    void callsignPart_findsInListOrder_andEmptiesTheFields()
    {
        SearchFixture f;
        f.choose(2);
        QVERIFY(keyboard::type(f.refa(), QStringLiteral("x")));
        f.choose(1);
        QVERIFY(keyboard::type(f.indica(), QStringLiteral("f5")));
        QCOMPARE(f.indica()->text(), QStringLiteral("F5"));
        QVERIFY(keyboard::press(f.indica()));
        QCOMPARE(f.found(), (QStringList{"1", "3"}));
        QCOMPARE(f.indica()->text(), QString());
        QCOMPARE(f.refa()->text(), QString());
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void enterChecksTheField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("remaining");
        // Thirteen characters are refused with a message, and the text is left in place so that it
        // can be corrected.
        QTest::newRow("callsign of 13")
            << "Indica"
            << "F5ABCDEFGHIJK" << QStringList{"12 caracteres maxi pour l'indicatif"}
            << "F5ABCDEFGHIJK";
        // Twelve characters pass the length check, so the search runs. It finds nothing, shows the
        // not-found message and empties the field.
        QTest::newRow("callsign of 12 searches")
            << "Indica"
            << "F5ABCDEFGHIJ" << QStringList{"Pas de QSO trouvé"} << "";
        QTest::newRow("no callsign") << "Indica"
                                     << "" << QStringList{"Entrez un indicatif"} << "";
        QTest::newRow("reference of 11")
            << "Refa"
            << "ABCDEF-0001" << QStringList{"10 caracteres maxi pour la reference  ex: ONF-124"}
            << "ABCDEF-0001";
        QTest::newRow("no reference") << "Refa"
                                      << "" << QStringList{"Entrez une Reference"} << "";
    }

    void enterChecksTheField()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, remaining);
        SearchFixture f;
        // The column holds the field's object name, so one test body serves both Indica and Refa.
        auto* edit = child<QLineEdit>(f.window, field.toUtf8().constData());
        // Clicking into Refa also selects option 2, as referenceOfTen_searchesTheWholeReference
        // checks.
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(f.typeAndEnter(edit, typed));
        QCOMPARE(f.prompt.shown, messages);
        QCOMPARE(edit->text(), remaining);
        // Neither a refusal nor a failed search leaves any row in the result list.
        QCOMPARE(f.found(), QStringList{});
    }

    void referenceOfTen_searchesTheWholeReference()
    {
        SearchFixture f;
        QTest::mouseClick(f.refa(), Qt::LeftButton);
        QVERIFY(f.option(2)->isChecked());
        QVERIFY(f.typeAndEnter(f.refa(), QStringLiteral("fff-0025")));
        QCOMPARE(f.found(), (QStringList{"1", "3"}));

        // "DLFFF-0001" is exactly ten characters, so it passes the length check. No contact has
        // that reference, so only the not-found message follows.
        QVERIFY(f.typeAndEnter(f.refa(), QStringLiteral("DLFFF-0001")));
        QCOMPARE(f.prompt.shown, QStringList{"Pas de QSO trouvé"});
    }

    // The window is in English, but the expected message is still French. The short form "FFF-25"
    // finds nothing, although contact 3 is stored under exactly that text.
    void shortNumber_findsNothing_inEveryLanguage()
    {
        SearchFixture f(Language::Anglais);
        f.choose(2);
        QCOMPARE(f.window->focusWidget(), f.refa());
        QVERIFY(f.typeAndEnter(f.refa(), QStringLiteral("FFF-25")));
        QCOMPARE(f.prompt.shown, QStringList{"Pas de QSO trouvé"});
        QCOMPARE(f.found(), QStringList{});
    }

    // Enter in a field the operator came back to without typing searches by the option
    // last chosen.
    void enterInOneField_searchesByTheSelectedOption()
    {
        SearchFixture f;
        QVERIFY(keyboard::type(f.indica(), QStringLiteral("F5")));
        f.choose(2);
        QVERIFY(keyboard::type(f.refa(), QStringLiteral("ONFF-0123")));
        // Backtab returns to the callsign without typing there. The criterion therefore stays at
        // option 2, and Enter in Indica searches by the reference "ONFF-0123", finding contact 2.
        QVERIFY(keyboard::press(f.refa(), Qt::Key_Backtab));
        QVERIFY(keyboard::press(f.indica()));
        QCOMPARE(f.found(), QStringList{"2"});

        // Option 2 with an empty reference ends the search at its message.
        QVERIFY(keyboard::type(f.indica(), QStringLiteral("F5")));
        f.choose(2);
        QVERIFY(keyboard::press(f.refa(), Qt::Key_Backtab));
        QVERIFY(keyboard::press(f.indica()));
        QCOMPARE(f.prompt.shown, QStringList{"Entrez une Reference"});
        QCOMPARE(f.indica()->text(), QStringLiteral("F5"));
    }

    void typingIntoAField_selectsItsCriterion_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("found");
        // One Tab from the callsign reaches the reference and two reach the band. The band "14
        // mhz" finds contacts 1 and 4.
        QTest::newRow("reference") << "Refa" << 1 << "fff-0025" << 2 << QStringList{"1", "3"};
        QTest::newRow("band") << "Banda" << 2 << "14 mhz" << 3 << QStringList{"1", "4"};
    }

    // The operator tabs from the callsign to another field and types: Enter searches by
    // that field, with no message.
    void typingIntoAField_selectsItsCriterion()
    {
        QFETCH(QString, field);
        QFETCH(int, tabs);
        QFETCH(QString, typed);
        QFETCH(int, option);
        QFETCH(QStringList, found);
        SearchFixture f;
        auto* target = child(f.window, field.toUtf8().constData());
        QWidget* from = f.indica();
        // After each Tab, `from` moves to the new focus widget, so the next Tab is sent from where
        // the focus actually is.
        for (int tab = 0; tab < tabs; ++tab, from = QApplication::focusWidget())
            QVERIFY(keyboard::press(from, Qt::Key_Tab));
        // Ctrl+A selects the band already shown, so the typed text replaces it instead of being
        // added to it.
        if (auto* band = qobject_cast<QComboBox*>(target))
            QVERIFY(keyboard::press(band, Qt::Key_A, Qt::ControlModifier));
        QVERIFY(keyboard::type(target, typed));
        // Typing alone, with no click on an option, is expected to have selected the field's
        // criterion.
        QVERIFY(f.option(option)->isChecked());
        QVERIFY(keyboard::press(target));
        QCOMPARE(f.prompt.shown, QStringList{});
        QCOMPARE(f.found(), found);

        // Typing into the callsign afterwards brings its own criterion back.
        QVERIFY(keyboard::press(target, Qt::Key_Backtab));
        // The loop starts at 1 because the first Backtab has already been pressed.
        for (int tab = 1; tab < tabs; ++tab)
            QVERIFY(keyboard::press(QApplication::focusWidget(), Qt::Key_Backtab));
        QVERIFY(keyboard::type(f.indica(), QStringLiteral("dl1")));
        QVERIFY(f.option(1)->isChecked());
        QVERIFY(keyboard::press(f.indica()));
        QCOMPARE(f.found(), QStringList{"4"});
    }

    void band_isRememberedForTheNextOpening()
    {
        SearchFixture f;
        f.choose(3);
        f.clickIntoBand();
        // Ten presses of Down move from index 0 to index 10, 144 Mhz, the band of contact 3.
        for (int entry = 0; entry < 10; ++entry) // down the list to its last band
            QVERIFY(keyboard::press(f.banda(), Qt::Key_Down));
        QVERIFY(f.option(3)->isChecked());
        QVERIFY(keyboard::press(f.banda()));
        QCOMPARE(f.found(), QStringList{"3"});
        // The chosen index is stored on Enter, and the new window opens on that band.
        QCOMPARE(f.storedBand(), 10);
        f.reopen();
        QCOMPARE(f.banda()->currentText(), QStringLiteral("144 Mhz"));
    }

    void typedBand_isSearchedAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("nextOpening");
        // A list band typed in lower case is shown in capitals. It is stored as its index, 4, and
        // the next opening shows the list's own spelling, "14 Mhz".
        QTest::newRow("a band of the list, in capitals")
            << "14 mhz" << QStringList{"1", "4"} << 4 << "14 Mhz";
        // A band outside the list is still searched and finds contact 5. It is not added to the
        // list, which keeps its 11 entries, and -1 is stored, so the next window opens with an
        // empty band.
        QTest::newRow("a band not in the list") << "432 Mhz" << QStringList{"5"} << -1 << "";
    }

    void typedBand_isSearchedAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QFETCH(int, stored);
        QFETCH(QString, nextOpening);
        SearchFixture f;
        f.choose(3);
        f.clickIntoBand();
        QVERIFY(keyboard::press(f.banda(), Qt::Key_A, Qt::ControlModifier));
        QVERIFY(f.typeAndEnter(f.banda(), typed));
        QCOMPARE(f.banda()->currentText(), typed.toUpper());
        QCOMPARE(f.banda()->count(), 11);
        QCOMPARE(f.found(), found);
        QCOMPARE(f.storedBand(), stored);
        f.reopen();
        QCOMPARE(f.banda()->currentText(), nextOpening);
    }

    void emptyBand_isRefused()
    {
        SearchFixture f;
        f.choose(3);
        f.clickIntoBand();
        QVERIFY(keyboard::press(f.banda(), Qt::Key_A, Qt::ControlModifier));
        // Ctrl+A followed by Delete empties the band text, so Enter is refused with its message.
        QVERIFY(keyboard::press(f.banda(), Qt::Key_Delete));
        QVERIFY(keyboard::press(f.banda()));
        QCOMPARE(f.prompt.shown, QStringList{"Entrez une Bande"});
    }

    void doubleClick_returnsToTheContactAndCloses()
    {
        SearchFixture f;
        QSignalSpy chosen(f.window.data(), &Recherche_Indicatif::contactChosen);
        QVERIFY(f.typeAndEnter(f.indica(), QStringLiteral("DL1")));
        auto* list = child<QListView>(f.window, "QSO_Effectues");
        const QRect line = list->visualRect(list->model()->index(0, 0));
        // The first click selects the row; the double click then chooses it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QCOMPARE(chosen.size(), 1);
        // "DL1" finds contact 4, DL1AB, yet the signal carries 3, one less than the number shown
        // for that contact.
        QCOMPARE(chosen.at(0).at(0).toInt(), 3);
        // The window is expected to close and be deleted only after the event loop runs, so the
        // QPointer is polled until it turns null.
        QTRY_VERIFY(f.window.isNull());
    }

    void rebuiltMainList_findsTheLinesAgain()
    {
        SearchFixture f;
        QVERIFY(f.typeAndEnter(f.indica(), QStringLiteral("F5")));
        QCOMPARE(f.found(), (QStringList{"1", "3"}));
        std::vector<std::string> longer = Log;
        // Putting a contact first renumbers the others. The F5 results are then expected to become
        // the new contact 1, F5ABC as 2 and EA/F5XY as 4, with no new search.
        longer.insert(longer.begin(),
                      Contact.callsign("F5NEW").reference("FFF-0001").band("14 Mhz"));
        f.model.setLogLines(longer);
        QCOMPARE(f.found(), (QStringList{"1", "2", "4"}));
    }
};

QTEST_MAIN(SearchWindowTest)
#include "tst_search_window.moc"
