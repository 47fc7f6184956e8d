#include "ui/app/MainForm.h"

#include "ui/app/MainCaptions.h"
#include "ui/common/AccessibleNotice.h"
#include "ui/common/ListHeaderLabel.h"
#include "ui/common/NamedControls.h"
#include "ui/entry/WorkedBeforePanel.h"

#include <QActionGroup>
#include <QApplication>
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
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

namespace zuz {
namespace {

// The controls are made without captions: the design captions come from the text table.
// Rows of the log the list always shows.
constexpr int ListRowsKept = 12;

QLabel* label(const char* objectName, QWidget* parent)
{
    return named(new QLabel(parent), objectName);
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

QPushButton* button(const char* objectName, QWidget* parent)
{
    return named(new QPushButton(parent), objectName);
}

QMenu* menu(const char* objectName, QWidget* parent)
{
    return named(new QMenu(parent), objectName);
}

QAction* entry(QMenu* menu, const char* objectName)
{
    return named(menu->addAction(QString()), objectName);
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
    Label2 = label("Label2", stationFrame);
    stationRow->addWidget(Label2);
    I_Station = label("I_Station", stationFrame);
    QFont bold = I_Station->font();
    bold.setBold(true);
    I_Station->setFont(bold);
    stationRow->addWidget(I_Station);
    stationRow->addStretch();
    auto* clockFrame = named(new QGroupBox(central), "Frame2");
    auto* clockRow = new QHBoxLayout(clockFrame);
    Label33 = label("Label33", clockFrame);
    Label37 = label("Label37", clockFrame);
    Label34 = label("Label34", clockFrame);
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

    // On a small screen or with large text the window may be smaller than its fields: they
    // scroll into view as the focus reaches them, rather than fall off the screen's edge.
    auto* scroll = named(new QScrollArea(window), "mainScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(central);
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
        if (now && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
    window->setCentralWidget(scroll);
    setupMenus(window);
    applyDesignCaptions(*this);
    window->resize(1240, 720);
}

void MainForm::setupEntry(QWidget* parent)
{
    Frame3 = named(new QGroupBox(parent), "Frame3");
    auto* grid = new QGridLayout(Frame3);

    Label7 = label("Label7", Frame3);
    QFont titleFont = Label7->font();
    titleFont.setBold(true);
    Label7->setFont(titleFont);
    grid->addWidget(Label7, 0, 0, 1, 4);
    auto* modeRow = new QHBoxLayout;
    modeRow->addStretch();
    Label9 = label("Label9", Frame3);
    modeRow->addWidget(Label9);
    Label13 = label("Label13", Frame3);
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
    Label12 = label("Label12", qslFrame);
    Label15 = label("Label15", qslFrame);
    Label3 = label("Label3", qslFrame);
    Label11 = label("Label11", qslFrame);
    qslGrid->addWidget(Label12, 0, 0, 1, 2, Qt::AlignHCenter);
    qslGrid->addWidget(Label15, 1, 0, 1, 2, Qt::AlignHCenter);
    qslGrid->addWidget(Label3, 2, 0);
    qslGrid->addWidget(Label11, 2, 1);
    QSL_A = named(new QCheckBox(qslFrame), "QSL_A");
    QSLE_A = named(new QCheckBox(qslFrame), "QSLE_A");
    qslGrid->addWidget(QSL_A, 3, 0, Qt::AlignHCenter);
    qslGrid->addWidget(QSLE_A, 3, 1, Qt::AlignHCenter);

    Label8 = label("Label8", Frame3);
    Label1 = label("Label1", Frame3);
    Label17 = label("Label17", Frame3);
    Label5 = label("Label5", Frame3);
    Label40 = label("Label40", Frame3);
    Label16 = label("Label16", Frame3);
    Label26 = label("Label26", Frame3);
    Label41 = label("Label41", Frame3);
    Label6 = label("Label6", Frame3);
    Label4 = label("Label4", Frame3);
    // Each field under its caption, with the longest text its rules accept and the
    // characters it takes; the dash between prefix and number stands in the fields' row.
    struct Column {
        QLabel* caption;
        QWidget* field;
        int length;
        QStringView characters;
    };
    const Column columns[] = {
        {Label8, Ind_A, 12, Capitals},  {Label1, Ref_A, 7, Capitals},
        {Label17, nullptr, 0, {}},      {nullptr, Num_A, 4, Digits},
        {Label5, Date_A, 8, Digits},    {Label40, Heure_A, 5, Digits},
        {Label16, Mode_A, 3, Capitals}, {Label26, Bande_A, 7, Capitals},
        {Label41, RST_A, 3, Digits},    {Label6, RST_B, 3, Digits},
    };
    int column = 0;
    for (const Column& c : columns) {
        if (c.caption && c.field)
            grid->addWidget(c.caption, 1, column);
        if (c.field) {
            grid->addWidget(c.field, 2, column);
            fitToText(c.field, c.length, c.characters);
        } else {
            grid->addWidget(c.caption, 2, column);
        }
        // A wider window widens the fields in proportion to what they hold.
        grid->setColumnStretch(column, c.length);
        ++column;
    }
    // The site name, up to 60 characters, has a line of its own under the other fields.
    // Beside its caption, the name of the site as the number is typed, greyed: a preview,
    // the field itself is filled at Enter.
    auto* siteNameRow = new QHBoxLayout;
    siteNameRow->addWidget(Label4);
    siteNamePreview = label("siteNamePreview", Frame3);
    siteNamePreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    siteNamePreview->setWordWrap(true);
    siteNamePreview->setForegroundRole(QPalette::PlaceholderText);
    siteNameRow->addWidget(siteNamePreview, 1);
    grid->addLayout(siteNameRow, 3, 0, 1, column);
    grid->addWidget(Rem_A, 4, 0, 1, column);
    fitToText(Rem_A, 60, Capitals);
    grid->addWidget(qslFrame, 1, column, 4, 1);
    // Each caption names its field for a screen reader and gives it the focus on its
    // access key; the number has the dash as caption, and its name of its own.
    for (const Column& c : columns)
        if (c.caption && c.field)
            c.caption->setBuddy(c.field);
    Label4->setBuddy(Rem_A);
    Label3->setBuddy(QSL_A);
    Label11->setBuddy(QSLE_A);
    accessible::makeNotice(siteNamePreview);

    Valide_A = button("Valide_A", Frame3);
    Efface_A = button("Efface_A", Frame3);
    Annule_Saisie = button("Annule_Saisie", Frame3);
    Rechercher = button("Rechercher", Frame3);
    Detail_du_Site = button("Detail_du_Site", Frame3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Valide_A, Efface_A, Annule_Saisie, Rechercher, Detail_du_Site})
        buttons->addWidget(b);
    // The alert of a site already contacted, when the station wants it as a line: beside
    // the buttons, where it costs no room, on amber while it says something.
    siteAlertBanner = label("siteAlertBanner", Frame3);
    siteAlertBanner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With large text the alert takes a second line rather than lose its end.
    siteAlertBanner->setWordWrap(true);
    QPalette amber = siteAlertBanner->palette();
    amber.setColor(QPalette::Window, QColor(255, 200, 80));
    amber.setColor(QPalette::WindowText, Qt::black);
    siteAlertBanner->setPalette(amber);
    siteAlertBanner->setFont(titleFont);
    siteAlertBanner->setIndent(6);
    buttons->addWidget(siteAlertBanner, 1);
    accessible::makeNotice(siteAlertBanner);
    grid->addLayout(buttons, 5, 0, 1, column + 1);
    // Escape clears the entry in progress. A button's own shortcut would not do: every
    // caption set on it replaces its shortcut by the caption's access key. The clear is
    // done at once (no animated click), so that the callsign typed right after it stays.
    auto* clearKey = new QShortcut(QKeySequence::Cancel, Frame3);
    QObject::connect(clearKey, &QShortcut::activated, Efface_A, &QPushButton::click);

    for (QWidget* field :
         std::initializer_list<QWidget*>{Ref_A, Num_A, Date_A, Heure_A, Mode_A, Bande_A, RST_A,
                                         RST_B, Rem_A, QSL_A, QSLE_A, Valide_A, Annule_Saisie})
        field->setEnabled(false);
}

void MainForm::setupList(QWidget* parent)
{
    L_Sites = named(new QGroupBox(parent), "L_Sites");
    auto* box = new QVBoxLayout(L_Sites);
    Liste_WCA = named(new QListView(L_Sites), "Liste_WCA");
    Liste_WCA->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Liste_WCA->setUniformItemSizes(true);
    Liste_WCA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste_WCA->setSelectionMode(QAbstractItemView::SingleSelection);
    // The log keeps a useful height whatever docks beside it: a dock that wants more room
    // takes it from the window, not from the last contacts.
    Liste_WCA->setMinimumHeight(Liste_WCA->fontMetrics().lineSpacing() * ListRowsKept +
                                2 * Liste_WCA->frameWidth());

    Label_Liste_WCA =
        named(new ListHeaderLabel(ListHeaderTitles::Header::Fields, Liste_WCA, L_Sites),
              "Label_Liste_WCA");
    box->addWidget(Label_Liste_WCA);
    box->addWidget(Liste_WCA);
}

void MainForm::setupMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();

    Mnu_Fichier = menu("Mnu_Fichier", window);
    Mnu_Export_ADIF = entry(Mnu_Fichier, "Mnu_Export_ADIF");
    Mnu_Export_ADIF_Standard = entry(Mnu_Fichier, "Mnu_Export_ADIF_Standard");
    Mnu_Import_ADIF = entry(Mnu_Fichier, "Mnu_Import_ADIF");
    Mnu_Rev_Site = entry(Mnu_Fichier, "Mnu_Rev_Site");
    Mnu_Tri_Du_Log = entry(Mnu_Fichier, "Mnu_Tri_Du_Log");
    Mnu_Quitter = entry(Mnu_Fichier, "Mnu_Quitter");
    bar->addMenu(Mnu_Fichier);

    Mnu_Option = menu("Mnu_Option", window);
    Mnu_MAJ = menu("Mnu_MAJ", Mnu_Option);
    Mnu_MAJ_Auto = entry(Mnu_MAJ, "Mnu_MAJ_Auto");
    Mnu_MAJ_Manu = entry(Mnu_MAJ, "Mnu_MAJ_Manu");
    exclusive(window, {Mnu_MAJ_Auto, Mnu_MAJ_Manu}, Mnu_MAJ_Manu);
    Mnu_Option->addMenu(Mnu_MAJ);
    Mnu_Radio = entry(Mnu_Option, "Mnu_Radio");
    Mnu_Confirmer = menu("Mnu_Confirmer", Mnu_Option);
    Mnu_Confirmer_Oui = entry(Mnu_Confirmer, "Mnu_Confirmer_Oui");
    Mnu_Confirmer_Non = entry(Mnu_Confirmer, "Mnu_Confirmer_Non");
    exclusive(window, {Mnu_Confirmer_Oui, Mnu_Confirmer_Non}, Mnu_Confirmer_Oui);
    Mnu_Option->addMenu(Mnu_Confirmer);
    Mnu_Alerte = menu("Mnu_Alerte", Mnu_Option);
    Mnu_Alerte_Fenetre = entry(Mnu_Alerte, "Mnu_Alerte_Fenetre");
    Mnu_Alerte_Bandeau = entry(Mnu_Alerte, "Mnu_Alerte_Bandeau");
    exclusive(window, {Mnu_Alerte_Fenetre, Mnu_Alerte_Bandeau}, Mnu_Alerte_Fenetre);
    Mnu_Option->addMenu(Mnu_Alerte);
    Mnu_Annonce_Radio = menu("Mnu_Annonce_Radio", Mnu_Option);
    Mnu_Annonce_Radio_Oui = entry(Mnu_Annonce_Radio, "Mnu_Annonce_Radio_Oui");
    Mnu_Annonce_Radio_Non = entry(Mnu_Annonce_Radio, "Mnu_Annonce_Radio_Non");
    exclusive(window, {Mnu_Annonce_Radio_Oui, Mnu_Annonce_Radio_Non}, Mnu_Annonce_Radio_Non);
    Mnu_Option->addMenu(Mnu_Annonce_Radio);
    bar->addMenu(Mnu_Option);

    Mnu_Langue = menu("Mnu_Langue", window);
    Mnu_Anglais = entry(Mnu_Langue, "Mnu_Anglais");
    Mnu_Francais = entry(Mnu_Langue, "Mnu_Francais");
    Mnu_Italien = entry(Mnu_Langue, "Mnu_Italien");
    exclusive(window, {Mnu_Anglais, Mnu_Francais, Mnu_Italien}, Mnu_Francais);
    bar->addMenu(Mnu_Langue);

    Mnu_Station = menu("Mnu_Station", window);
    Mnu_New_Indicatif = entry(Mnu_Station, "Mnu_New_Indicatif");
    bar->addMenu(Mnu_Station);

    Mnu_Date_Auto = menu("Mnu_Date_Auto", window);
    Mnu_Date_Auto_Oui = entry(Mnu_Date_Auto, "Mnu_Date_Auto_Oui");
    Mnu_Date_Auto_Non = entry(Mnu_Date_Auto, "Mnu_Date_Auto_Non");
    exclusive(window, {Mnu_Date_Auto_Oui, Mnu_Date_Auto_Non}, Mnu_Date_Auto_Oui);
    bar->addMenu(Mnu_Date_Auto);

    Mnu_Outils = menu("Mnu_Outils", window);
    Mnu_MAJ_Site = entry(Mnu_Outils, "Mnu_MAJ_Site");
    Mnu_MAJ_Liste_Sites = entry(Mnu_Outils, "Mnu_MAJ_Liste_Sites");
    Mnu_Separateur = menu("Mnu_Separateur", Mnu_Outils);
    Mnu_Sep_Oui = entry(Mnu_Separateur, "Mnu_Sep_Oui");
    Mnu_Sep_Non = entry(Mnu_Separateur, "Mnu_Sep_Non");
    exclusive(window, {Mnu_Sep_Oui, Mnu_Sep_Non}, Mnu_Sep_Non);
    Mnu_Outils->addMenu(Mnu_Separateur);
    bar->addMenu(Mnu_Outils);

    Mnu_Affichage = menu("Mnu_Affichage", window);
    Mnu_Site_Contacte = entry(Mnu_Affichage, "Mnu_Site_Contacte");
    Mnu_Pref_Contacte = entry(Mnu_Affichage, "Mnu_Pref_Contacte");
    Mnu_Spots_Cluster = entry(Mnu_Affichage, "Mnu_Spots_Cluster");
    bar->addMenu(Mnu_Affichage);

    // A menu-bar entry without a menu: a click opens its window at once.
    Mnu_Cluster = named(bar->addAction(QString()), "Mnu_Cluster");

    Mnu_Diplome_ZUZ = menu("Mnu_Diplome_ZUZ", window);
    Mnu_Score_ZUZ = entry(Mnu_Diplome_ZUZ, "Mnu_Score_ZUZ");
    Mnu_ZUZ_Contacte = entry(Mnu_Diplome_ZUZ, "Mnu_ZUZ_Contacté");
    Mnu_Statistiques = entry(Mnu_Diplome_ZUZ, "Mnu_Statistiques");
    Mnu_Graphiques = entry(Mnu_Diplome_ZUZ, "Mnu_Graphiques");
    bar->addMenu(Mnu_Diplome_ZUZ);

    Mnu_Reglement = menu("Mnu_Reglement", window);
    Mnu_Regle_FFF = entry(Mnu_Reglement, "Mnu_Regle_FFF");
    bar->addMenu(Mnu_Reglement);

    Mnu_Aide = menu("Mnu_Aide", window);
    Mnu_A_Propos = entry(Mnu_Aide, "Mnu_A_Propos");
    Mnu_Mode_Emploi = entry(Mnu_Aide, "Mnu_Mode_Emploi");
    Mnu_Historique = entry(Mnu_Aide, "Mnu_Historique");
    bar->addMenu(Mnu_Aide);
}

} // namespace zuz
