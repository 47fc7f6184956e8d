// The captions of every window, walked control by control: each text a window shows comes
// from the text table in the window's language (or the main window's design texts), an
// open window meets a language change without mixing two languages, and a screen reader
// tells every control apart by a name in the window's language.

#include "core/sites/SiteList.h"
#include "core/texts/Texts.h"
#include "support/EveryTextId.h"
#include "support/LogLineBuilder.h"
#include "support/MainFixture.h"
#include "support/NamingFaults.h"
#include "support/UserInput.h"
#include "support/WebViews.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <map>
#include <set>

using namespace zuz;
using test::MainFixture;

Q_DECLARE_METATYPE(zuz::Language)

namespace {

// Whether `shown` is `pattern` with its placeholders filled by any text.
bool fills(const QString& shown, const QString& pattern)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList pieces = pattern.split(placeholder);
    if (pieces.size() == 1)
        return false;
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression filled(QRegularExpression::anchoredPattern(pieces.join(".*")));
    return filled.match(shown).hasMatch();
}

// The ids whose text is `shown`; a text with placeholders matches whatever fills them.
std::set<int> idsShowing(const QString& shown, Language language)
{
    std::set<int> ids;
    for (const TextId id : test::everyTextId()) {
        const QString pattern = QString::fromUtf8(text(id, language));
        if (pattern == shown || fills(shown, pattern))
            ids.insert(int(id));
    }
    return ids;
}

// A menu caption as the menu shows it: without the "&" before its access key.
QString withoutAccessKey(QString caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] == u'&')
            caption.remove(i, 1); // of "&&", the second "&" stays
    return caption;
}

// What the main window writes at run time rather than takes from the table: the station
// and the clock.
bool writtenAtRunTime(const QObject* control)
{
    static const QStringList names{"I_Station", "Label33", "Label37", "Label34"};
    return names.contains(control->objectName());
}

// The captions of one window and of its menus, by the path of each control: windows opened
// from it are walked apart, since they keep a language of their own.
struct Captions {
    std::map<QString, QString> shown;

    void add(const QString& path, const QString& text)
    {
        if (!text.isEmpty())
            shown[path] = text;
    }

    void walk(const QObject* control, QString path)
    {
        path += u'/' + (control->objectName().isEmpty()
                            ? QString::fromLatin1(control->metaObject()->className())
                            : control->objectName());
        if (writtenAtRunTime(control))
            return;
        if (auto* widget = qobject_cast<const QWidget*>(control)) {
            // The main window's title carries the program revision.
            if (widget->isWindow() && widget->objectName() != u"Main")
                add(path + QStringLiteral(":title"), widget->windowTitle());
            add(path + QStringLiteral(":tooltip"), widget->toolTip());
        }
        if (auto* label = qobject_cast<const QLabel*>(control))
            add(path, label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(control))
            add(path, button->text());
        if (auto* frame = qobject_cast<const QGroupBox*>(control))
            add(path, frame->title());
        if (auto* menu = qobject_cast<const QMenu*>(control))
            add(path, withoutAccessKey(menu->title()));
        // A menu's own entry in its parent menu repeats the menu's title.
        if (auto* action = qobject_cast<const QAction*>(control); action && !action->menu())
            add(path, withoutAccessKey(action->text()));
        for (const QObject* child : control->children()) {
            auto* window = qobject_cast<const QWidget*>(child);
            if (!window || !window->isWindow() || qobject_cast<const QMenu*>(window))
                walk(child, path);
        }
    }
};

Captions captionsOf(const QWidget* window)
{
    Captions captions;
    captions.walk(window, {});
    return captions;
}

// The visible windows, each by its objectName.
std::map<QString, QPointer<QWidget>> openWindows()
{
    std::map<QString, QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w))
            windows[w->objectName()] = w;
    return windows;
}

// The captions of `window` that are no text of the table in `language`.
QStringList foreignCaptions(const QWidget* window, Language language)
{
    QStringList foreign;
    for (const auto& [path, shown] : captionsOf(window).shown)
        if (idsShowing(shown, language).empty())
            foreign << path + QStringLiteral(" = \"") + shown + u'"';
    return foreign;
}

// A control a screen reader tells apart by its name: a field, a button, a list. A combo box
// counts by its description, since AT-SPI names a combo box by its value. Neither the items
// of a list nor the entries of a menu are walked: the menus show their captions.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

bool walkedInto(const QAccessibleInterface* control)
{
    const QAccessible::Role role = control->role();
    const bool itemsOrMenus = isControl(role) || role == QAccessible::MenuBar ||
                              role == QAccessible::PopupMenu || role == QAccessible::PageTabList;
    // A web page's content is the page's, not the window's.
    return !itemsOrMenus && !(control->object() && control->object()->inherits("QWebEngineView"));
}

// The name a screen reader tells each control of `window` by, keyed by the control's path.
void spokenNames(QAccessibleInterface* control, const QString& path,
                 std::map<QString, QString>& names)
{
    for (int i = 0; i < control->childCount(); ++i) {
        QAccessibleInterface* child = control->child(i);
        if (!child)
            continue;
        const QString childPath = path + u'/' +
                                  (child->object() && !child->object()->objectName().isEmpty()
                                       ? child->object()->objectName()
                                       : QString::number(i));
        if (isControl(child->role()))
            names[childPath] = child->role() == QAccessible::ComboBox
                                   ? child->text(QAccessible::Description)
                                   : child->text(QAccessible::Name);
        if (walkedInto(child))
            spokenNames(child, childPath, names);
    }
}

// The controls of `window` without a name, or with the name of another.
QStringList unnamedOrAlike(QWidget* window)
{
    std::map<QString, QString> names;
    spokenNames(QAccessible::queryAccessibleInterface(window), window->objectName(), names);
    return zuz::test::namingFaults(names);
}

const test::LogLineBuilder Contact = test::LogLineBuilder()
                                         .date("12/03/16")
                                         .time("18:34")
                                         .mode("SSB")
                                         .band("14 Mhz")
                                         .siteName("MARAIS");

struct CaptionsFixture : MainFixture {
    CaptionsFixture(const std::string& storedLanguage)
    {
        settings.setStationCallsign("F4ABC");
        store->write("Setup F4ABC", "Language", storedLanguage);
        test::writeLines(logPath("F4ABC"), {Contact.callsign("KA").reference("FFF-0025")});
        test::writeLines(SiteList(context.programDirectory).path(),
                         {"Rev 003 01/02/16;;;;;;;",
                          "reference;status;name;program;dxcc;state;county;continent",
                          "FFF-0025;active;Marais de la Vilaine;FFF;F;-;-;EU"});
        start();
    }
    ~CaptionsFixture() { QApplication::closeAllWindows(); }

    // Opens every window the main window reaches, the score showing a prefix's counts.
    void openEveryWindow()
    {
        for (const char* entry :
             {"Mnu_Site_Contacte", "Mnu_Pref_Contacte", "Mnu_Score_ZUZ", "Mnu_Cluster",
              "Mnu_Statistiques", "Mnu_Regle_FFF", "Mnu_Mode_Emploi", "Mnu_New_Indicatif"})
            find<QAction>(entry)->trigger();
        find<QPushButton>("Rechercher")->click();
        // The site detail needs a contact shown.
        auto* list = find<QListView>("Liste_WCA");
        test::mouse::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
        find<QPushButton>("Detail_du_Site")->click();

        QWidget* score = openWindows().at(QStringLiteral("Score_ZUZ"));
        score->findChild<QLineEdit*>(QStringLiteral("Pref_X"))->setText(QStringLiteral("FFF"));
        score->findChild<QPushButton*>(QStringLiteral("Afficher"))->click();
    }
};

const QStringList EveryWindow{
    "Main",        "Aff_Contacte", "Liste_Prefixes", "Score_ZUZ",     "Recherche_Indicatif",
    "Detail_Site", "Cluster",      "Sites_ZUZ",      "Reglement_FFF", "Mode_Emploi",
    "Station"};

// The main window's controls with the text each shows, as the language procedures set
// them; the tooltips come with a language only.
struct MainText {
    const char* control;
    TextId id;
    bool toolTip = false;
};
using T = TextId;
const MainText MainTexts[] = {
    {"Label_Liste_WCA", T::Label_Liste_WCA},
    {"Liste_WCA", T::Liste_WCA_ToolTip, true},
    {"Frame3", T::Frame3},
    {"Label2", T::Label2},
    {"Label8", T::Label8},
    {"Label1", T::Label1},
    {"Label5", T::Label5},
    {"Label40", T::Label40},
    {"Label16", T::Label16},
    {"Label4", T::Label4},
    {"Label7", T::Label7},
    {"Label9", T::Label9},
    {"Label26", T::Label26},
    {"Label13", T::Label13},
    {"Label11", T::Label11},
    {"Label15", T::Label15},
    {"L_Sites", T::L_Sites},
    {"Mnu_Fichier", T::Mnu_Fichier},
    {"Mnu_Quitter", T::Mnu_Quitter},
    {"Mnu_Export_ADIF", T::Mnu_Export_ADIF},
    {"Mnu_Import_ADIF", T::Mnu_Import_ADIF},
    {"Mnu_Rev_Site", T::Mnu_Rev_Site},
    {"Mnu_Tri_Du_Log", T::Mnu_Tri_Du_Log},
    {"Mnu_Option", T::Mnu_Option},
    {"Mnu_MAJ", T::Mnu_MAJ},
    {"Mnu_MAJ_Auto", T::Mnu_MAJ_Auto},
    {"Mnu_MAJ_Manu", T::Mnu_MAJ_Manu},
    {"Mnu_Langue", T::Mnu_Langue},
    {"Mnu_Francais", T::Mnu_Francais},
    {"Mnu_Anglais", T::Mnu_Anglais},
    {"Mnu_Italien", T::Mnu_Italien},
    {"Mnu_Station", T::Mnu_Station},
    {"Mnu_New_Indicatif", T::Mnu_New_Indicatif},
    {"Mnu_Affichage", T::Mnu_Affichage},
    {"Mnu_Site_Contacte", T::Mnu_Site_Contacte},
    {"Mnu_Pref_Contacte", T::Mnu_Pref_Contacte},
    {"Mnu_Aide", T::Mnu_Aide},
    {"Mnu_A_Propos", T::Mnu_A_Propos},
    {"Mnu_Mode_Emploi", T::Mnu_Mode_Emploi},
    {"Mnu_Historique", T::Mnu_Historique},
    {"Mnu_Date_Auto", T::Mnu_Date_Auto},
    {"Mnu_Date_Auto_Oui", T::Mnu_Date_Auto_Oui},
    {"Mnu_Date_Auto_Non", T::Mnu_Date_Auto_Non},
    {"Mnu_Outils", T::Mnu_Outils},
    {"Mnu_Separateur", T::Mnu_Separateur},
    {"Mnu_Sep_Oui", T::Mnu_Sep_Oui},
    {"Mnu_Sep_Non", T::Mnu_Sep_Non},
    {"Mnu_MAJ_Site", T::Mnu_MAJ_Site},
    {"Mnu_MAJ_Liste_Sites", T::Mnu_MAJ_Liste_Sites},
    {"Mnu_Diplome_ZUZ", T::Mnu_Diplome_ZUZ},
    {"Mnu_Reglement", T::Mnu_Reglement},
    {"Mnu_Regle_FFF", T::Mnu_Regle_FFF},
    {"Mnu_Score_ZUZ", T::Mnu_Score_ZUZ},
    {"Mnu_Statistiques", T::Mnu_Statistiques},
    {"Mnu_ZUZ_Contacté", T::Mnu_ZUZ_Contacte},
    {"Annule_Saisie", T::Annule_Saisie},
    {"Valide_A", T::Valide_A},
    {"Efface_A", T::Efface_A},
    {"Rechercher", T::Rechercher},
    {"Detail_du_Site", T::Detail_du_Site},
    {"Label41", T::Label41},
    {"Label6", T::Label6},
    {"Label3", T::Label3},
    {"Label12", T::Label12},
    {"Label17", T::Label17},
    {"Mnu_Cluster", T::Mnu_Cluster},
    {"Rechercher", T::Rechercher_ToolTip, true},
    {"Annule_Saisie", T::Annule_Saisie_ToolTip, true},
    {"Efface_A", T::Efface_A_ToolTip, true},
    {"Valide_A", T::Valide_A_ToolTip, true},
};

// The caption of a control of the main window, or its tooltip.
QString shownBy(const QObject* control, bool toolTip)
{
    if (toolTip)
        return qobject_cast<const QWidget*>(control)->toolTip();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* menu = qobject_cast<const QMenu*>(control))
        return withoutAccessKey(menu->title());
    return withoutAccessKey(qobject_cast<const QAction*>(control)->text());
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::deleteTopLevelWindows(); }

    void mainWindow_eachControlShowsItsOwnText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Francais") << "Francais"
                                  << "Mnu_Francais";
        QTest::newRow("Italien") << "Italien"
                                 << "Mnu_Italien";
        QTest::newRow("Anglais") << "Anglais"
                                 << "Mnu_Anglais";
        QTest::newRow("none of the three: the design") << "Deutsch" << QString();
    }

    // Each control of the main window shows the text of its own id: a caption set on the
    // wrong control shows here.
    void mainWindow_eachControlShowsItsOwnText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, entry);
        CaptionsFixture f(stored.toStdString());
        if (!entry.isEmpty())
            f.find<QAction>(entry.toLatin1())->trigger();
        const auto language = languageFromName(stored.toStdString());
        for (const MainText& expected : MainTexts) {
            const auto* control = f.find<QObject>(expected.control);
            QVERIFY2(control, expected.control);
            const QString wanted = language ? QString::fromUtf8(text(expected.id, *language))
                                   : expected.toolTip ? QString()
                                                      : QString::fromUtf8(designText(expected.id));
            QVERIFY2(shownBy(control, expected.toolTip) == wanted,
                     qPrintable(QString::fromUtf8(expected.control) + QStringLiteral(": ") +
                                shownBy(control, expected.toolTip)));
        }
    }

    // Every caption of every window comes from the table in the language of the start, and
    // a control shows the same text id in every language: a text spelled in a window, or a
    // control left in another language, shows here.
    void everyWindow_showsTheTableInItsLanguage()
    {
        std::map<QString, std::set<int>> idsOfControl;
        for (const Language language : {Language::Francais, Language::Italien, Language::Anglais}) {
            CaptionsFixture f(std::string(languageName(language)));
            f.openEveryWindow();
            const auto windows = openWindows();
            QStringList missing = EveryWindow;
            for (const auto& [name, window] : windows) {
                missing.removeAll(name);
                const QStringList foreign = foreignCaptions(window, language);
                QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u'\n')));
                for (const auto& [path, shown] : captionsOf(window).shown) {
                    const std::set<int> ids = idsShowing(shown, language);
                    auto [known, first] = idsOfControl.try_emplace(path, ids);
                    if (first)
                        continue;
                    std::set<int> common;
                    std::set_intersection(known->second.begin(), known->second.end(), ids.begin(),
                                          ids.end(), std::inserter(common, common.begin()));
                    QVERIFY2(!common.empty(),
                             qPrintable(path + QStringLiteral(" = \"") + shown + u'"'));
                    known->second = common;
                }
            }
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
        }
    }

    // In every language, each control of each window has a name of its own: a field named
    // only by its frame's title, or two named alike, is no use to a screen reader.
    void everyWindow_namesEachControlApartForScreenReaders_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Francais") << Language::Francais;
        QTest::newRow("Italien") << Language::Italien;
        QTest::newRow("Anglais") << Language::Anglais;
    }

    void everyWindow_namesEachControlApartForScreenReaders()
    {
        QFETCH(Language, language);
        CaptionsFixture f(std::string(languageName(language)));
        f.openEveryWindow();
        // And those whose captions are not the table's alone: the radio's models, the charts,
        // the spots docked in the main window.
        for (const char* entry : {"Mnu_Radio", "Mnu_Graphiques", "Mnu_Spots_Cluster"})
            f.find<QAction>(entry)->trigger();
        QStringList faults;
        for (const auto& [name, window] : openWindows())
            faults << unnamedOrAlike(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The names follow a change of language at once, from the one table.
    void mainWindow_namesFollowTheLanguage()
    {
        CaptionsFixture f("Francais");
        f.find<QAction>("Mnu_Italien")->trigger();
        const auto said = [&](const char* control, QAccessible::Text what) {
            return QAccessible::queryAccessibleInterface(f.find(control))->text(what);
        };
        const auto italian = [](TextId id) {
            return QString::fromUtf8(text(id, Language::Italien));
        };
        QCOMPARE(said("Ind_A", QAccessible::Name), italian(TextId::Label8));
        QCOMPARE(said("Num_A", QAccessible::Name), italian(TextId::A11y_Number));
        QCOMPARE(said("Num_A", QAccessible::Description), italian(TextId::A11y_NumberRule));
        QCOMPARE(said("QSLE_A", QAccessible::Name), italian(TextId::A11y_QslSent));
        QCOMPARE(said("Bande_A", QAccessible::Description), italian(TextId::A11y_BandRule));
        QCOMPARE(said("Liste_WCA", QAccessible::Name), italian(TextId::A11y_LogList));
        QCOMPARE(said("Label_Liste_WCA", QAccessible::Name),
                 QStringLiteral("N°, Nominativo, Referenza, Data, QTR, Modo, Banda, RstR, RstT, "
                                "Nome del Sito"));
    }

    // Where the main window's design text is not its French caption, each shows in its turn:
    // the design while the stored language is none of the three, the French caption once
    // French is chosen.
    void designTexts_standApartFromTheFrenchCaptions()
    {
        struct Apart {
            const char* control;
            QString design;
            QString french;
        };
        const Apart texts[] = {
            {"Label_Liste_WCA",
             "     N°   Indicatif           Référence         Date      QTR   Mode  Bande  RstR "
             "RstE                   Nom du Site",
             "     N°   Indicatif           Référence         Date      QTR   Mode  Bande  RstR "
             "RstE                   Nom du Site  "},
            {"Label2", "INDICATIF :", "INDICATIF : "},
            {"Label1", "Reference", "Référence ZUZ"},
            {"Label40", "Heure", "Heure UTC"},
            {"Label4", "Nom du Site", "Nom du Site (optionnel)"},
            {"Detail_du_Site", "Detail de la reference", "Detail de la référence"},
            {"Mnu_Date_Auto_Non", "en différé", "en differé"},
            {"Mnu_MAJ_Site", "Mise à jour des noms de sites des QSO",
             "Mise a jour des noms de sites des QSO"},
            {"Mnu_Diplome_ZUZ", "Diplôme", "Diplome"},
            {"Mnu_Reglement", "Règlement", "Reglement"},
            {"Mnu_A_Propos", "A Propos", "A propos"},
        };
        CaptionsFixture f("Deutsch");
        for (const Apart& apart : texts)
            QVERIFY2(shownBy(f.find<QObject>(apart.control), false) == apart.design, apart.control);
        f.find<QAction>("Mnu_Francais")->trigger();
        for (const Apart& apart : texts)
            QVERIFY2(shownBy(f.find<QObject>(apart.control), false) == apart.french, apart.control);
    }

    // Choosing the language already shown sets the captions again: the edit title goes back
    // to the entry title, as with any language chosen.
    void sameLanguageAgain_setsTheCaptionsAgain()
    {
        CaptionsFixture f("Anglais");
        auto* list = f.find<QListView>("Liste_WCA");
        test::mouse::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(f.find<QLabel>("Label7")->text(), QStringLiteral("Editing QSO"));

        f.find<QAction>("Mnu_Anglais")->trigger();
        QCOMPARE(f.find<QLabel>("Label7")->text(), QStringLiteral("Entering QSO"));
    }

    void languageChange_reachesTheMainWindowAndLeavesOpenWindowsAsOpened_data()
    {
        QTest::addColumn<Language>("from");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Language>("to");
        QTest::newRow("Francais to Anglais")
            << Language::Francais << "Mnu_Anglais" << Language::Anglais;
        QTest::newRow("Anglais to Italien")
            << Language::Anglais << "Mnu_Italien" << Language::Italien;
        QTest::newRow("Italien to Francais")
            << Language::Italien << "Mnu_Francais" << Language::Francais;
    }

    // Each open window hears the change and keeps the language it was opened in (the
    // score keeps its counts' captions too); a window opened afterwards takes the new one.
    void languageChange_reachesTheMainWindowAndLeavesOpenWindowsAsOpened()
    {
        QFETCH(Language, from);
        QFETCH(QString, entry);
        QFETCH(Language, to);
        CaptionsFixture f(std::string(languageName(from)));
        f.openEveryWindow();
        QPointer<QWidget> score = openWindows().at(QStringLiteral("Score_ZUZ"));
        const QString scored = score->findChild<QLabel*>(QStringLiteral("Label2"))->text();

        f.find<QAction>(entry.toLatin1())->trigger();

        for (const auto& [name, window] : openWindows()) {
            const Language expected = name == u"Main" ? to : from;
            const QStringList foreign = foreignCaptions(window, expected);
            QVERIFY2(foreign.isEmpty(),
                     qPrintable(name + QStringLiteral(":\n") + foreign.join(u'\n')));
        }
        QCOMPARE(score->findChild<QLabel*>(QStringLiteral("Label2"))->text(), scored);

        score->close();
        QTRY_VERIFY(!score);
        f.find<QAction>("Mnu_Score_ZUZ")->trigger();
        const QStringList foreign =
            foreignCaptions(openWindows().at(QStringLiteral("Score_ZUZ")), to);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u'\n')));
    }
};

int main(int argc, char* argv[])
{
    test::prepareWebViews();
    QApplication app(argc, argv);
    CaptionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_captions.moc"
