#include "MainForm.h"

#include "ListHeaderLabel.h"
#include "MainCaptions.h"
#include "WorkedBeforePanel.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

namespace zuz {
namespace {

template <typename Widget> Widget* named(Widget* widget, const char* objectName)
{
    widget->setObjectName(QString::fromUtf8(objectName));
    return widget;
}

QLabel* label(const char* objectName, const QString& text, QWidget* parent)
{
    return named(new QLabel(text, parent), objectName);
}

QLineEdit* textBox(const char* objectName, QWidget* parent)
{
    return named(new QLineEdit(parent), objectName);
}

QComboBox* editableCombo(const char* objectName, QWidget* parent)
{
    auto* combo = named(new QComboBox(parent), objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QPushButton* button(const char* objectName, const QString& text, QWidget* parent)
{
    return named(new QPushButton(text, parent), objectName);
}

QMenu* menu(const char* objectName, const QString& title, QWidget* parent)
{
    return named(new QMenu(title, parent), objectName);
}

QAction* entry(QMenu* menu, const char* objectName, const QString& text)
{
    return named(menu->addAction(text), objectName);
}

// What the entry fields hold: typed letters become capitals.
constexpr QStringView Capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr QStringView Digits = u"0123456789";

// A line edit scrolls its text unless it has, inside its frame, the text's width, two
// pixels on each side and one for the cursor.
QSize lineEditText(const QFontMetrics& metrics, const QString& text)
{
    return {metrics.horizontalAdvance(text) + 2 * 2 + 1, metrics.height()};
}

// The width at which `field` (a line edit or an editable combo box) shows `text` whole.
int widthToShow(QWidget* field, const QString& text)
{
    const QSize inside = lineEditText(field->fontMetrics(), text);
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = true;
        return combo->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, inside, combo)
            .width();
    }
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    option.state |= QStyle::State_Sunken;
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inside, field).width();
}

// Gives `field` the width to show `length` of the widest of `characters`, so that the field
// shows its longest text whole even in the smallest window.
void fitToText(QWidget* field, int length, QStringView characters)
{
    const QFontMetrics metrics = field->fontMetrics();
    QChar widest = characters.front();
    for (const QChar c : characters)
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest))
            widest = c;
    field->setMinimumWidth(widthToShow(field, QString(length, widest)));
}

// A pair of menu entries of which exactly one is checked.
void exclusive(QObject* parent, std::initializer_list<QAction*> actions, QAction* checked)
{
    auto* group = new QActionGroup(parent);
    for (QAction* action : actions) {
        action->setCheckable(true);
        group->addAction(action);
    }
    checked->setChecked(true);
}

} // namespace

void MainForm::setupUi(QMainWindow* window)
{
    auto* central = new QWidget(window);
    auto* layout = new QVBoxLayout(central);

    auto* stationFrame = named(new QGroupBox(central), "Frame1");
    auto* stationRow = new QHBoxLayout(stationFrame);
    stationRow->addWidget(label("Label2", QStringLiteral("INDICATIF :"), stationFrame));
    I_Station = label("I_Station", {}, stationFrame);
    QFont bold = I_Station->font();
    bold.setBold(true);
    I_Station->setFont(bold);
    stationRow->addWidget(I_Station);
    stationRow->addStretch();
    auto* clockFrame = named(new QGroupBox(central), "Frame2");
    auto* clockRow = new QHBoxLayout(clockFrame);
    Label33 = label("Label33", {}, clockFrame);
    Label37 = label("Label37", {}, clockFrame);
    Label34 = label("Label34", {}, clockFrame);
    for (QLabel* clockLabel : {Label33, Label37, Label34})
        clockRow->addWidget(clockLabel);
    stationRow->addWidget(clockFrame);
    layout->addWidget(stationFrame);

    setupEntry(central);
    // The earlier contacts beside the entry fields; the fields keep what they need.
    workedBeforePanel = named(new WorkedBeforePanel(central), "workedBeforePanel");
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(Frame3, 3);
    entryRow->addWidget(workedBeforePanel, 1);
    layout->addLayout(entryRow);
    setupList(central);
    layout->addWidget(L_Sites, 1);

    Timer1 = named(new QTimer(window), "Timer1");
    Timer1->setInterval(1000);

    window->setCentralWidget(central);
    setupMenus(window);
    markDesignMnemonics(*window);
    window->resize(1240, 720);
}

void MainForm::setupEntry(QWidget* parent)
{
    Frame3 =
        named(new QGroupBox(QStringLiteral("Saisie ou modification d'un QSO"), parent), "Frame3");
    auto* grid = new QGridLayout(Frame3);

    Label7 = label("Label7", QStringLiteral("Saisie QSO"), Frame3);
    QFont titleFont = Label7->font();
    titleFont.setBold(true);
    Label7->setFont(titleFont);
    grid->addWidget(Label7, 0, 0, 1, 4);
    auto* modeRow = new QHBoxLayout;
    modeRow->addStretch();
    modeRow->addWidget(label("Label9", QStringLiteral("Mode"), Frame3));
    Label13 = label("Label13", QStringLiteral("En temps réel"), Frame3);
    modeRow->addWidget(Label13);
    grid->addLayout(modeRow, 0, 8, 1, 7);

    Ind_A = textBox("Ind_A", Frame3);
    Ref_A = textBox("Ref_A", Frame3);
    Num_A = textBox("Num_A", Frame3);
    Date_A = textBox("Date_A", Frame3);
    Heure_A = textBox("Heure_A", Frame3);
    Mode_A = editableCombo("Mode_A", Frame3);
    Bande_A = editableCombo("Bande_A", Frame3);
    RST_A = textBox("RST_A", Frame3);
    RST_B = textBox("RST_B", Frame3);
    Rem_A = textBox("Rem_A", Frame3);
    RST_A->setText(QStringLiteral("59"));
    RST_B->setText(QStringLiteral("59"));

    auto* qslFrame = named(new QGroupBox(Frame3), "Frame7");
    auto* qslGrid = new QGridLayout(qslFrame);
    qslGrid->addWidget(label("Label12", QStringLiteral("QSL"), qslFrame), 0, 0, 1, 2,
                       Qt::AlignHCenter);
    qslGrid->addWidget(label("Label15", QStringLiteral("R  E"), qslFrame), 1, 0, 1, 2,
                       Qt::AlignHCenter);
    qslGrid->addWidget(label("Label3", QStringLiteral("QSL R"), qslFrame), 2, 0);
    qslGrid->addWidget(label("Label11", QStringLiteral("QSL E"), qslFrame), 2, 1);
    QSL_A = named(new QCheckBox(qslFrame), "QSL_A");
    QSLE_A = named(new QCheckBox(qslFrame), "QSLE_A");
    qslGrid->addWidget(QSL_A, 3, 0, Qt::AlignHCenter);
    qslGrid->addWidget(QSLE_A, 3, 1, Qt::AlignHCenter);

    // Each field with the longest text its rules accept and the characters it takes.
    struct Column {
        const char* labelName;
        QString caption;
        QWidget* field;
        int length;
        QStringView characters;
    };
    const Column columns[] = {
        {"Label8", QStringLiteral("Indicatif"), Ind_A, 12, Capitals},
        {"Label1", QStringLiteral("Reference"), Ref_A, 7, Capitals},
        {"Label17", QStringLiteral("-"), nullptr, 0, {}},
        {nullptr, {}, Num_A, 4, Digits},
        {"Label5", QStringLiteral("Date"), Date_A, 8, Digits},
        {"Label40", QStringLiteral("Heure"), Heure_A, 5, Digits},
        {"Label16", QStringLiteral("Mode"), Mode_A, 3, Capitals},
        {"Label26", QStringLiteral("Bande"), Bande_A, 7, Capitals},
        {"Label41", QStringLiteral("RST R"), RST_A, 3, Digits},
        {"Label6", QStringLiteral("RST E"), RST_B, 3, Digits},
    };
    int column = 0;
    for (const Column& c : columns) {
        if (c.labelName && c.field)
            grid->addWidget(label(c.labelName, c.caption, Frame3), 1, column);
        if (c.field) {
            grid->addWidget(c.field, 2, column);
            fitToText(c.field, c.length, c.characters);
        } else {
            grid->addWidget(label(c.labelName, c.caption, Frame3), 2, column);
        }
        // A wider window widens the fields in proportion to what they hold.
        grid->setColumnStretch(column, c.length);
        ++column;
    }
    // The site name, up to 60 characters, has a line of its own under the other fields.
    // Beside its caption, the name of the site as the number is typed, greyed: a preview,
    // the field itself is filled at Enter.
    auto* siteNameRow = new QHBoxLayout;
    siteNameRow->addWidget(label("Label4", QStringLiteral("Nom du Site"), Frame3));
    siteNamePreview = label("siteNamePreview", {}, Frame3);
    siteNamePreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    siteNamePreview->setForegroundRole(QPalette::PlaceholderText);
    siteNameRow->addWidget(siteNamePreview, 1);
    grid->addLayout(siteNameRow, 3, 0, 1, column);
    grid->addWidget(Rem_A, 4, 0, 1, column);
    fitToText(Rem_A, 60, Capitals);
    grid->addWidget(qslFrame, 1, column, 4, 1);

    Valide_A = button("Valide_A", QStringLiteral("Valider le QSO"), Frame3);
    Efface_A = button("Efface_A", QStringLiteral("Effacer saisie en cours"), Frame3);
    Annule_Saisie = button("Annule_Saisie", QStringLiteral("Supprimer un QSO"), Frame3);
    Rechercher = button("Rechercher", QStringLiteral("Rechercher un QSO"), Frame3);
    Detail_du_Site = button("Detail_du_Site", QStringLiteral("Detail de la reference"), Frame3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Valide_A, Efface_A, Annule_Saisie, Rechercher, Detail_du_Site})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 5, 0, 1, column + 1);
    // Escape clears the entry in progress. A button's own shortcut would not do: every
    // caption set on it replaces its shortcut by the caption's access key.
    auto* clearKey = new QShortcut(QKeySequence::Cancel, Frame3);
    QObject::connect(clearKey, &QShortcut::activated, Efface_A, &QPushButton::animateClick);

    for (QWidget* field :
         std::initializer_list<QWidget*>{Ref_A, Num_A, Date_A, Heure_A, Mode_A, Bande_A, RST_A,
                                         RST_B, Rem_A, QSL_A, QSLE_A, Valide_A, Annule_Saisie})
        field->setEnabled(false);
}

void MainForm::setupList(QWidget* parent)
{
    L_Sites = named(new QGroupBox(QStringLiteral("Un click sur un QSO pour l'afficher ou le "
                                                 "supprimer, un double click pour l'éditer"),
                                  parent),
                    "L_Sites");
    auto* box = new QVBoxLayout(L_Sites);
    Liste_WCA = named(new QListView(L_Sites), "Liste_WCA");
    Liste_WCA->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Liste_WCA->setUniformItemSizes(true);
    Liste_WCA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste_WCA->setSelectionMode(QAbstractItemView::SingleSelection);

    Label_Liste_WCA =
        named(new ListHeaderLabel(ListHeaderTitles::Header::Fields, Liste_WCA, L_Sites),
              "Label_Liste_WCA");
    Label_Liste_WCA->setText(QStringLiteral("     N°   Indicatif           Référence         Date "
                                            "     QTR   Mode  Bande  RstR RstE                  "
                                            " Nom du Site"));
    box->addWidget(Label_Liste_WCA);
    box->addWidget(Liste_WCA);
}

void MainForm::setupMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();

    QMenu* file = menu("Mnu_Fichier", QStringLiteral("Fichier"), window);
    Mnu_Export_ADIF =
        entry(file, "Mnu_Export_ADIF", QStringLiteral("Exporter le log au format ADIF"));
    Mnu_Import_ADIF =
        entry(file, "Mnu_Import_ADIF", QStringLiteral("Importer un log au format ADIF"));
    Mnu_Rev_Site = entry(file, "Mnu_Rev_Site", QStringLiteral("Date et N° de la liste des sites"));
    Mnu_Tri_Du_Log = entry(file, "Mnu_Tri_Du_Log", QStringLiteral("Tri du log"));
    Mnu_Quitter = entry(file, "Mnu_Quitter", QStringLiteral("Quitter QOR_ZUZ"));
    bar->addMenu(file);

    QMenu* options = menu("Mnu_Option", QStringLiteral("Options"), window);
    QMenu* update = menu("Mnu_MAJ", QStringLiteral("Mise à jour de la liste ZUZ"), options);
    Mnu_MAJ_Auto = entry(update, "Mnu_MAJ_Auto", QStringLiteral("Automatique"));
    Mnu_MAJ_Manu = entry(update, "Mnu_MAJ_Manu", QStringLiteral("Manuelle"));
    exclusive(window, {Mnu_MAJ_Auto, Mnu_MAJ_Manu}, Mnu_MAJ_Manu);
    options->addMenu(update);
    QMenu* confirm = menu("Mnu_Confirmer", QStringLiteral("Confirmer chaque QSO"), options);
    Mnu_Confirmer_Oui = entry(confirm, "Mnu_Confirmer_Oui", QStringLiteral("Oui"));
    Mnu_Confirmer_Non = entry(confirm, "Mnu_Confirmer_Non", QStringLiteral("Non"));
    exclusive(window, {Mnu_Confirmer_Oui, Mnu_Confirmer_Non}, Mnu_Confirmer_Oui);
    options->addMenu(confirm);
    bar->addMenu(options);

    QMenu* language = menu("Mnu_Langue", QStringLiteral("Langage"), window);
    Mnu_Anglais = entry(language, "Mnu_Anglais", QStringLiteral("Anglais"));
    Mnu_Francais = entry(language, "Mnu_Francais", QStringLiteral("Francais"));
    Mnu_Italien = entry(language, "Mnu_Italien", QStringLiteral("Italien"));
    exclusive(window, {Mnu_Anglais, Mnu_Francais, Mnu_Italien}, Mnu_Francais);
    bar->addMenu(language);

    QMenu* station = menu("Mnu_Station", QStringLiteral("Station"), window);
    Mnu_New_Indicatif = entry(station, "Mnu_New_Indicatif", QStringLiteral("Nouvel Indicatif"));
    bar->addMenu(station);

    QMenu* entryMode = menu("Mnu_Date_Auto", QStringLiteral("Saisie du log"), window);
    Mnu_Date_Auto_Oui = entry(entryMode, "Mnu_Date_Auto_Oui", QStringLiteral("en temps réel"));
    Mnu_Date_Auto_Non = entry(entryMode, "Mnu_Date_Auto_Non", QStringLiteral("en différé"));
    exclusive(window, {Mnu_Date_Auto_Oui, Mnu_Date_Auto_Non}, Mnu_Date_Auto_Oui);
    bar->addMenu(entryMode);

    QMenu* tools = menu("Mnu_Outils", QStringLiteral("Outils"), window);
    Mnu_MAJ_Site =
        entry(tools, "Mnu_MAJ_Site", QStringLiteral("Mise à jour des noms de sites des QSO"));
    Mnu_MAJ_Liste_Sites =
        entry(tools, "Mnu_MAJ_Liste_Sites", QStringLiteral("Mise à jour de la liste ZUZ"));
    QMenu* separators =
        menu("Mnu_Separateur", QStringLiteral("Séparateurs '/' et ':' automatiques"), tools);
    Mnu_Sep_Oui = entry(separators, "Mnu_Sep_Oui", QStringLiteral("Oui"));
    Mnu_Sep_Non = entry(separators, "Mnu_Sep_Non", QStringLiteral("Non"));
    exclusive(window, {Mnu_Sep_Oui, Mnu_Sep_Non}, Mnu_Sep_Non);
    tools->addMenu(separators);
    bar->addMenu(tools);

    QMenu* display = menu("Mnu_Affichage", QStringLiteral("Affichage"), window);
    Mnu_Site_Contacte =
        entry(display, "Mnu_Site_Contacte", QStringLiteral("Alphanumerique des sites contactés"));
    Mnu_Pref_Contacte =
        entry(display, "Mnu_Pref_Contacte", QStringLiteral("Des préfixes ZUZ contactés"));
    bar->addMenu(display);

    // A menu-bar entry without a menu: a click opens its window at once.
    Mnu_Cluster = named(bar->addAction(QStringLiteral("Cluster")), "Mnu_Cluster");

    QMenu* award = menu("Mnu_Diplome_ZUZ", QStringLiteral("Diplôme"), window);
    Mnu_Score_ZUZ = entry(award, "Mnu_Score_ZUZ", QStringLiteral("Score"));
    Mnu_ZUZ_Contacte =
        entry(award, "Mnu_ZUZ_Contacté", QStringLiteral("Liste des sites contactés"));
    Mnu_Statistiques = entry(award, "Mnu_Statistiques", QStringLiteral("Votre log en ligne"));
    bar->addMenu(award);

    QMenu* rules = menu("Mnu_Reglement", QStringLiteral("Règlement"), window);
    Mnu_Regle_FFF = entry(rules, "Mnu_Regle_FFF", QStringLiteral("FFF"));
    bar->addMenu(rules);

    QMenu* help = menu("Mnu_Aide", QStringLiteral("Aide"), window);
    Mnu_A_Propos = entry(help, "Mnu_A_Propos", QStringLiteral("A Propos"));
    Mnu_Mode_Emploi = entry(help, "Mnu_Mode_Emploi", QStringLiteral("Mode d'emploi"));
    Mnu_Historique = entry(help, "Mnu_Historique", QStringLiteral("Historique"));
    bar->addMenu(help);
}

} // namespace zuz
