// The main window as a screen reader tells it: the log's rows read as contacts, a refused
// field says why, and the notices beside the entry (a site already contacted, the site's
// name as the number is typed, the radio when asked for) are notifications it announces.

#include "core/sites/SiteList.h"
#include "core/texts/Texts.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/UserInput.h"
#include "ui/cluster/SpotTableModel.h"
#include "ui/common/AccessibleNotice.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace zuz;
using test::MainFixture;
namespace keyboard = test::keyboard;

Q_DECLARE_METATYPE(zuz::Language)

namespace {

const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .date("13/12/26")
                                         .time("08:49")
                                         .mode("CW")
                                         .band("14 Mhz")
                                         .reports("599", "599");

const std::vector<std::string> Log = {
    Contact.callsign("F5XYZ").reference("FFF-0025").siteName("MARAIS DE LA VILAINE").qslSent(),
    Contact.callsign("DL1ABC").reference("DLFF-0001").date("14/12/26")};

// A station F4ABC with a two-contact log and a small site list, its main window started.
struct ReaderFixture : MainFixture {
    explicit ReaderFixture(const char* language = "Francais", const char* alertForm = "Fenetre")
    {
        settings.setStationCallsign("F4ABC");
        store->write("Setup F4ABC", "Language", language);
        store->write("Setup F4ABC", "Alerte Site Deja Contacte", alertForm);
        test::writeLines(logPath("F4ABC"), Log);
        test::writeLines(SiteList(context.programDirectory).path(),
                         {"Rev 001 01/01/16;;;", "reference;status;name;program",
                          "FFF-0025;active;Marais de la Vilaine;FFF",
                          "FFF-0107;active;Etang de la Horre;FFF"});
        start();
    }

    QAccessibleInterface* reader(const char* objectName) const
    {
        return QAccessible::queryAccessibleInterface(find(objectName));
    }
    QString said(const char* objectName, QAccessible::Text what = QAccessible::Name) const
    {
        return reader(objectName)->text(what);
    }
    // The log's rows as a screen reader is given them, with whether each is selected.
    QStringList rows() const
    {
        QAccessibleInterface* list = reader("Liste_WCA");
        QStringList rows;
        for (int i = 0; i < list->childCount(); ++i)
            rows << (list->child(i)->state().selected ? QStringLiteral("[selected] ") : QString()) +
                        list->child(i)->text(QAccessible::Name);
        return rows;
    }
    [[nodiscard]] bool enter(const char* name, const QString& text)
    {
        return keyboard::replaceAndEnter(find(name), text);
    }
};

// The rows of the list `listName` of the open window `windowName`, as a screen reader is
// given them.
QStringList rowsOf(const char* windowName, const char* listName)
{
    QStringList rows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(windowName) && window->isVisible()) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(
                window->findChild<QListView*>(QString::fromLatin1(listName)));
            for (int i = 0; list && i < list->childCount(); ++i)
                rows << list->child(i)->text(QAccessible::Name);
        }
    return rows;
}

QString french(TextId id)
{
    return QString::fromUtf8(text(id, Language::Francais));
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::deleteTopLevelWindows(); }

    void logList_readsEachRowAsItsContact_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Francais")
            << "Francais"
            << QStringList{"F5XYZ, FFF-0025, 13/12/26 08:49, CW, 14 Mhz, 599 599, MARAIS DE LA "
                           "VILAINE, QSL envoyée",
                           "[selected] DL1ABC, DLFF-0001, 14/12/26 08:49, CW, 14 Mhz, 599 599"};
        QTest::newRow("Anglais")
            << "Anglais"
            << QStringList{"F5XYZ, FFF-0025, 13/12/26 08:49, CW, 14 Mhz, 599 599, MARAIS DE LA "
                           "VILAINE, QSL sent",
                           "[selected] DL1ABC, DLFF-0001, 14/12/26 08:49, CW, 14 Mhz, 599 599"};
    }

    // One row per contact, read as the contact; the selected row is the one shown.
    void logList_readsEachRowAsItsContact()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, rows);
        ReaderFixture f(language.toLatin1());
        QCOMPARE(f.rows(), rows);
    }

    void logList_selectionAndLanguageFollowed()
    {
        ReaderFixture f;
        auto* list = f.find<QListView>("Liste_WCA");
        test::mouse::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
        f.find<QAction>("Mnu_Italien")->trigger();
        QCOMPARE(f.rows(),
                 (QStringList{"[selected] F5XYZ, FFF-0025, 13/12/26 08:49, CW, 14 Mhz, 599 599, "
                              "MARAIS DE LA VILAINE, QSL inviata",
                              "DL1ABC, DLFF-0001, 14/12/26 08:49, CW, 14 Mhz, 599 599"}));
    }

    // The lists of the other windows read their rows as contacts too, in the window's
    // language: the contacted sites (the site first), the prefixes, the search results.
    void otherLists_readTheirRowsAsContacts()
    {
        ReaderFixture f("Anglais");
        f.find<QAction>("Mnu_Site_Contacte")->trigger();
        f.find<QAction>("Mnu_Pref_Contacte")->trigger();
        f.find<QPushButton>("Rechercher")->click();
        QWidget* search = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == u"Recherche_Indicatif")
                search = window;
        QVERIFY(search && keyboard::waitActive(search));
        QWidget* callsign = search->findChild<QWidget*>(QStringLiteral("Indica"));
        QVERIFY(keyboard::type(callsign, QStringLiteral("F5")));
        QVERIFY(keyboard::press(callsign));

        const QString f5xyz =
            QStringLiteral("13/12/26 08:49, CW, 14 Mhz, 599 599, MARAIS DE LA VILAINE, QSL sent");
        QCOMPARE(rowsOf("Aff_Contacte", "Liste_ZUZ_Contacte"),
                 (QStringList{"DLFF-0001, DL1ABC, 14/12/26 08:49, CW, 14 Mhz, 599 599",
                              "FFF-0025, F5XYZ, " + f5xyz}));
        QCOMPARE(rowsOf("Liste_Prefixes", "L_PrefX"),
                 (QStringList{"DLFF", "FFF, Etang de la Horre"}));
        QCOMPARE(rowsOf("Recherche_Indicatif", "QSO_Effectues"),
                 QStringList{"F5XYZ, FFF-0025, " + f5xyz});
    }

    // Whichever cell of a spot has the focus, the whole spot is said.
    void spotList_readsEachCellAsTheWholeSpot()
    {
        SpotTableModel model;
        model.setLanguage(Language::Italien);
        model.addSpot({.hours = 8,
                       .minutes = 49,
                       .hertz = 14025500,
                       .band = "14 Mhz",
                       .spotter = "DL1ABC",
                       .callsign = "F5XYZ",
                       .comment = "CW FFF-0025",
                       .reference = "FFF-0025",
                       .siteName = "Marais de la Vilaine",
                       .mode = "CW"},
                      0);
        for (int column = 0; column < SpotTableModel::Columns; ++column)
            QCOMPARE(model.index(0, column).data(Qt::AccessibleTextRole).toString(),
                     QStringLiteral("F5XYZ, FFF-0025, Marais de la Vilaine, 14025.5 kHz, 14 Mhz, "
                                    "08:49, Nuovo sito, CW FFF-0025"));
    }

    // Without a mouse, Enter on a row does what a double click does: the contact opens for
    // modification, the keys in its callsign.
    void logList_enterOpensTheContactForModification()
    {
        ReaderFixture f;
        auto* list = f.find<QListView>("Liste_WCA");
        QVERIFY(keyboard::tabTo(list));
        QVERIFY(keyboard::press(list, Qt::Key_Up));
        QVERIFY(keyboard::press(list, Qt::Key_Return));
        QVERIFY(keyboard::focusIsOn(f.find("Ind_A")));
        QCOMPARE(f.find<QLineEdit>("Ind_A")->text(), QStringLiteral("F5XYZ"));
        QVERIFY(f.main->editMode());
    }

    // The refusal is said with the field until Enter accepts it: the colour alone would not
    // tell a blind operator why the focus stayed.
    void refusedField_saysWhyUntilAccepted()
    {
        ReaderFixture f;
        const QString rule = french(TextId::A11y_CallsignRule);
        QCOMPARE(f.said("Ind_A", QAccessible::Description), rule);
        QVERIFY(keyboard::press(f.find("Ind_A")));
        QCOMPARE(f.prompt.shown, QStringList{french(TextId::EmptyCallsign)});
        QCOMPARE(f.said("Ind_A", QAccessible::Description),
                 QStringLiteral("Refusé : Entrez un indicatif. ") + rule);
        QVERIFY(f.enter("Ind_A", QStringLiteral("F5XYZ")));
        QCOMPARE(f.said("Ind_A", QAccessible::Description), rule);
        QVERIFY(keyboard::focusIsOn(f.find("Ref_A")));
    }

    // In its line, the alert of a site already contacted is a notification that carries its
    // text (the test through AT-SPI hears it announced).
    void siteAlreadyContacted_lineIsAnnounced()
    {
        ReaderFixture f("Francais", "Bandeau");
        QVERIFY(f.enter("Ind_A", QStringLiteral("ON4ABC")));
        QVERIFY(f.enter("Ref_A", QStringLiteral("FFF")));
        QVERIFY(f.enter("Num_A", QStringLiteral("0025")));
        QAccessibleInterface* banner = f.reader("siteAlertBanner");
        QCOMPARE(banner->role(), QAccessible::Notification);
        QVERIFY2(banner->text(QAccessible::Name)
                     .startsWith(QStringLiteral("Site deja contacté le 13/12/26")),
                 qPrintable(banner->text(QAccessible::Name)));
    }

    // The site's name comes as the number's last digit is typed, in a notification; a site
    // missing from the list is said as such.
    void siteNamePreview_isAnnouncedAsTheNumberIsTyped_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("said");
        QTest::newRow("in the list") << "0107"
                                     << "ETANG DE LA HORRE";
        QTest::newRow("missing") << "0999" << french(TextId::SiteNotInList);
    }

    void siteNamePreview_isAnnouncedAsTheNumberIsTyped()
    {
        QFETCH(QString, number);
        QFETCH(QString, said);
        ReaderFixture f;
        QVERIFY(f.enter("Ind_A", QStringLiteral("ON4ABC")));
        QVERIFY(f.enter("Ref_A", QStringLiteral("FFF")));
        QVERIFY(keyboard::type(f.find("Num_A"), number));
        QCOMPARE(f.reader("siteNamePreview")->role(), QAccessible::Notification);
        QCOMPARE(f.said("siteNamePreview"), said);
    }

    // A notice not announced (the radio's, unless the operator asks) is a plain text.
    void notice_announcedOnlyWhenAsked()
    {
        QLabel label;
        accessible::makeNotice(&label, false);
        label.setText(QStringLiteral("Radio : 14074.000 kHz USB"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::StaticText);
        accessible::setAnnounced(&label, true);
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::Notification);
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name),
                 label.text());
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "tst_screen_reader.moc"
