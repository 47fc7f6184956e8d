#include "Main.h"

#include "FieldColours.h"
#include "LogListModel.h"
#include "TextCodec.h"
#include "common/FixedColumns.h"
#include "entry/BandsAndModes.h"
#include "entry/ClockLabels.h"
#include "help/VersionHistory.h"
#include "log/ListLine.h"
#include "log/Reference.h"
#include "station/Station.h"
#include "station/StationCallsign.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace zuz {
namespace {

// Which property of a control a caption sets.
enum class CaptionKind { Text, ToolTip };

struct Caption {
    const char* objectName;
    TextId id;
    CaptionKind kind = CaptionKind::Text;
};

// The captions of the main window, in the order the language procedures set them, then
// the design texts that stay French in every language.
constexpr Caption Captions[] = {
    {"Label_Liste_WCA", TextId::Label_Liste_WCA},
    {"Liste_WCA", TextId::Liste_WCA_ToolTip, CaptionKind::ToolTip},
    {"Frame3", TextId::Frame3},
    {"Label2", TextId::Label2},
    {"Label8", TextId::Label8},
    {"Label1", TextId::Label1},
    {"Label5", TextId::Label5},
    {"Label40", TextId::Label40},
    {"Label16", TextId::Label16},
    {"Label4", TextId::Label4},
    {"Label7", TextId::Label7},
    {"Label9", TextId::Label9},
    {"Label26", TextId::Label26},
    {"Label13", TextId::Label13},
    {"Label11", TextId::Label11},
    {"Label15", TextId::Label15},
    {"L_Sites", TextId::L_Sites},
    {"Mnu_Fichier", TextId::Mnu_Fichier},
    {"Mnu_Quitter", TextId::Mnu_Quitter},
    {"Mnu_Export_ADIF", TextId::Mnu_Export_ADIF},
    {"Mnu_Import_ADIF", TextId::Mnu_Import_ADIF},
    {"Mnu_Rev_Site", TextId::Mnu_Rev_Site},
    {"Mnu_Tri_Du_Log", TextId::Mnu_Tri_Du_Log},
    {"Mnu_Option", TextId::Mnu_Option},
    {"Mnu_MAJ", TextId::Mnu_MAJ},
    {"Mnu_MAJ_Auto", TextId::Mnu_MAJ_Auto},
    {"Mnu_MAJ_Manu", TextId::Mnu_MAJ_Manu},
    {"Mnu_Langue", TextId::Mnu_Langue},
    {"Mnu_Francais", TextId::Mnu_Francais},
    {"Mnu_Anglais", TextId::Mnu_Anglais},
    {"Mnu_Italien", TextId::Mnu_Italien},
    {"Mnu_Station", TextId::Mnu_Station},
    {"Mnu_New_Indicatif", TextId::Mnu_New_Indicatif},
    {"Mnu_Affichage", TextId::Mnu_Affichage},
    {"Mnu_Site_Contacte", TextId::Mnu_Site_Contacte},
    {"Mnu_Pref_Contacte", TextId::Mnu_Pref_Contacte},
    {"Mnu_Aide", TextId::Mnu_Aide},
    {"Mnu_A_Propos", TextId::Mnu_A_Propos},
    {"Mnu_Mode_Emploi", TextId::Mnu_Mode_Emploi},
    {"Mnu_Historique", TextId::Mnu_Historique},
    {"Mnu_Date_Auto", TextId::Mnu_Date_Auto},
    {"Mnu_Date_Auto_Oui", TextId::Mnu_Date_Auto_Oui},
    {"Mnu_Date_Auto_Non", TextId::Mnu_Date_Auto_Non},
    {"Mnu_Outils", TextId::Mnu_Outils},
    {"Mnu_Separateur", TextId::Mnu_Separateur},
    {"Mnu_Sep_Oui", TextId::Mnu_Sep_Oui},
    {"Mnu_Sep_Non", TextId::Mnu_Sep_Non},
    {"Mnu_MAJ_Site", TextId::Mnu_MAJ_Site},
    {"Mnu_MAJ_Liste_Sites", TextId::Mnu_MAJ_Liste_Sites},
    {"Mnu_Diplome_ZUZ", TextId::Mnu_Diplome_ZUZ},
    {"Mnu_Reglement", TextId::Mnu_Reglement},
    {"Mnu_Regle_FFF", TextId::Mnu_Regle_FFF},
    {"Mnu_Score_ZUZ", TextId::Mnu_Score_ZUZ},
    {"Mnu_Statistiques", TextId::Mnu_Statistiques},
    {"Mnu_ZUZ_Contacté", TextId::Mnu_ZUZ_Contacte},
    {"Annule_Saisie", TextId::Annule_Saisie},
    {"Valide_A", TextId::Valide_A},
    {"Efface_A", TextId::Efface_A},
    {"Rechercher", TextId::Rechercher},
    {"Detail_du_Site", TextId::Detail_du_Site},

    {"Label41", TextId::Label41},
    {"Label6", TextId::Label6},
    {"Label3", TextId::Label3},
    {"Mnu_Cluster", TextId::Mnu_Cluster},
    {"Rechercher", TextId::Rechercher_ToolTip, CaptionKind::ToolTip},
    {"Annule_Saisie", TextId::Annule_Saisie_ToolTip, CaptionKind::ToolTip},
    {"Efface_A", TextId::Efface_A_ToolTip, CaptionKind::ToolTip},
    {"Valide_A", TextId::Valide_A_ToolTip, CaptionKind::ToolTip},
};

void setCaption(QObject* control, const QString& text, CaptionKind kind)
{
    if (kind == CaptionKind::ToolTip) {
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setToolTip(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}

QString toQString(std::string_view utf8)
{
    return codec::fromUtf8(utf8);
}

// The entry fields after the callsign, in chain order.
QList<QWidget*> fieldsAfterCallsign(const MainForm& ui)
{
    return {ui.Ref_A, ui.Num_A, ui.Date_A, ui.Heure_A, ui.Mode_A, ui.Bande_A,
            ui.RST_A, ui.RST_B, ui.Rem_A,  ui.QSL_A,   ui.QSLE_A};
}

} // namespace

Main::Main(AppContext& context, QWidget* parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_settings(context.settings)
{
    setObjectName(QStringLiteral("Main"));
    m_ui.setupUi(this);
    m_model = new LogListModel(this);
    m_ui.Liste_WCA->setModel(m_model);
    connectControls();

    // Entries of tools that are not part of the program yet.
    for (QAction* later :
         {m_ui.Mnu_Export_ADIF, m_ui.Mnu_Import_ADIF, m_ui.Mnu_Rev_Site, m_ui.Mnu_Tri_Du_Log,
          m_ui.Mnu_MAJ_Site, m_ui.Mnu_MAJ_Liste_Sites, m_ui.Mnu_Site_Contacte,
          m_ui.Mnu_Pref_Contacte, m_ui.Mnu_Cluster, m_ui.Mnu_Score_ZUZ, m_ui.Mnu_ZUZ_Contacte,
          m_ui.Mnu_Statistiques, m_ui.Mnu_Regle_FFF, m_ui.Mnu_A_Propos, m_ui.Mnu_Mode_Emploi,
          m_ui.Mnu_Historique})
        later->setEnabled(false);
    m_ui.Rechercher->setEnabled(false);
    m_ui.Detail_du_Site->setEnabled(false);
}

Main::~Main() = default;

void Main::connectControls()
{
    connect(m_ui.Timer1, &QTimer::timeout, this, &Main::updateClock);
    connect(m_ui.Mnu_Quitter, &QAction::triggered, this, &Main::quit);
    connect(m_ui.Mnu_Francais, &QAction::triggered, this, &Main::Legendes_Francais);
    connect(m_ui.Mnu_Italien, &QAction::triggered, this, &Main::Legendes_Italien);
    connect(m_ui.Mnu_Anglais, &QAction::triggered, this, &Main::Legendes_Anglais);
    for (QAction* languageEntry : {m_ui.Mnu_Francais, m_ui.Mnu_Italien, m_ui.Mnu_Anglais})
        connect(languageEntry, &QAction::triggered, this, &Main::Historique_Versions);
    connect(m_ui.Mnu_Date_Auto_Oui, &QAction::triggered, this, [this] { setRealTimeMode(true); });
    connect(m_ui.Mnu_Date_Auto_Non, &QAction::triggered, this, [this] { setRealTimeMode(false); });
    connect(m_ui.Mnu_Sep_Oui, &QAction::triggered, this, [this] { setSeparators(true); });
    connect(m_ui.Mnu_Sep_Non, &QAction::triggered, this, [this] { setSeparators(false); });
    connect(m_ui.Mnu_MAJ_Auto, &QAction::triggered, this,
            [this] { setAutomaticSiteListUpdate(true); });
    connect(m_ui.Mnu_MAJ_Manu, &QAction::triggered, this,
            [this] { setAutomaticSiteListUpdate(false); });
    connect(m_ui.Mnu_New_Indicatif, &QAction::triggered, this, [this] { openStation(false); });
    connect(m_ui.Efface_A, &QPushButton::clicked, this, &Main::Efface_QSO);

    // A selection made by the program runs the same steps as a click.
    connect(m_ui.Liste_WCA->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Main::showSelectedContact);
    connect(m_ui.Liste_WCA, &QListView::clicked, this, &Main::showSelectedContact);
    m_ui.Ind_A->installEventFilter(this);
}

void Main::start()
{
    centreOnScreen();
    fillBandsAndModes();
    m_stationCallsign = m_settings.stationCallsign();
    m_ui.I_Station->setText(codec::fromFileBytes(m_stationCallsign));
    applyStoredLanguage();
    m_settings.setGlobal(keys::ProgramDirectory, m_context.programDirectory.string());
    const bool separators = m_settings.stationFlag(m_stationCallsign, keys::Separator);
    (separators ? m_ui.Mnu_Sep_Oui : m_ui.Mnu_Sep_Non)->setChecked(true);

    if (m_stationCallsign == Settings::NoStation) {
        askForFirstStation();
        applyStoredLanguage();
    }

    const bool automaticUpdate =
        m_settings.station(m_stationCallsign, keys::AutoSiteList, "NON") == "Oui";
    (automaticUpdate ? m_ui.Mnu_MAJ_Auto : m_ui.Mnu_MAJ_Manu)->setChecked(true);
    if (automaticUpdate)
        Mise_A_Jour_Liste_Sites();

    updateClock();
    m_ui.Timer1->start();
    show();
    m_ui.Ind_A->setEnabled(true);
    m_ui.Ind_A->setFocus();
    Historique_Versions();
    setWindowTitle(toQString(version::windowTitle(m_revision)));

    if (m_stationCallsign != Settings::NoStation) {
        LoadLog();
        selectLastLine();
    }
    m_settings.setGlobal(keys::Revision, m_revision);
    Efface_QSO();
    m_ui.Annule_Saisie->setEnabled(false);
    m_editMode = false;
    m_realTimeMode = true;
    selectStoredBandAndMode();
}

void Main::centreOnScreen()
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);
}

void Main::fillBandsAndModes()
{
    for (const auto band : Liste_Bandes)
        m_ui.Bande_A->addItem(toQString(band));
    for (const auto mode : Liste_Modes)
        m_ui.Mode_A->addItem(toQString(mode));
}

void Main::applyStoredLanguage()
{
    // A stored name other than the three languages leaves captions and checks as they are.
    const auto stored =
        languageFromName(m_settings.station(m_stationCallsign, keys::Language, "Francais"));
    if (!stored)
        return;
    QAction* entry = *stored == Language::Francais  ? m_ui.Mnu_Francais
                     : *stored == Language::Italien ? m_ui.Mnu_Italien
                                                    : m_ui.Mnu_Anglais;
    entry->setChecked(true);
    applyLanguage(*stored);
}

void Main::applyLanguage(Language language)
{
    m_language = language;
    m_settings.setStation(m_stationCallsign, keys::Language, std::string(languageName(language)));
    retranslate();
}

void Main::retranslate()
{
    for (const Caption& caption : Captions) {
        const QString name = QString::fromUtf8(caption.objectName);
        QObject* control = name == objectName() ? this : findChild<QObject*>(name);
        Q_ASSERT_X(control, "retranslate", caption.objectName);
        if (control)
            setCaption(control, toQString(text(caption.id, m_language)), caption.kind);
    }
}

void Main::Historique_Versions()
{
    m_revision = version::Revision_Programme;
}

void Main::updateClock()
{
    const DateTime utc = m_context.clock.utcNow();
    m_ui.Label37->setText(toQString(clocklabels::utcTime(utc)));
    m_ui.Label34->setText(toQString(clocklabels::localTime(m_context.clock.localNow())));
    m_ui.Label33->setText(toQString(clocklabels::date(utc)));
}

void Main::setRealTimeMode(bool realTime)
{
    (realTime ? m_ui.Mnu_Date_Auto_Oui : m_ui.Mnu_Date_Auto_Non)->setChecked(true);
    m_realTimeMode = realTime;
    const TextId caption = realTime ? TextId::RealTimeEntry : TextId::DeferredEntry;
    m_ui.Label13->setText(toQString(text(caption, m_language)));
}

void Main::setSeparators(bool on)
{
    (on ? m_ui.Mnu_Sep_Oui : m_ui.Mnu_Sep_Non)->setChecked(true);
    m_settings.setStationFlag(m_stationCallsign, keys::Separator, on);
}

void Main::setAutomaticSiteListUpdate(bool automatic)
{
    (automatic ? m_ui.Mnu_MAJ_Auto : m_ui.Mnu_MAJ_Manu)->setChecked(true);
    m_settings.setStation(m_stationCallsign, keys::AutoSiteList, automatic ? "Oui" : "Non");
}

void Main::selectStoredBandAndMode()
{
    m_ui.Bande_A->setCurrentIndex(m_settings.stationIndex(m_stationCallsign, keys::Band));
    m_ui.Mode_A->setCurrentIndex(m_settings.stationIndex(m_stationCallsign, keys::Mode));
}

LogFile Main::logFile() const
{
    return LogFile(m_context.programDirectory, m_stationCallsign);
}

void Main::inform(TextId id, const std::string& detail)
{
    m_context.prompt.inform(std::string(text(id, m_language)) + detail);
}

void Main::LoadLog()
{
    QCoreApplication::processEvents();
    const LogFile log = logFile();
    auto lines = log.readLines();
    if (!lines)
        inform(TextId::LogUnreadable, log.path().string());
    m_model->setLogLines(lines ? std::move(*lines) : std::vector<std::string>{});
}

void Main::selectLastLine()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex last = m_model->index(rows - 1);
    m_ui.Liste_WCA->setCurrentIndex(last);
    m_ui.Liste_WCA->scrollTo(last);
}

void Main::showSelectedContact()
{
    const QModelIndex current = m_ui.Liste_WCA->currentIndex();
    if (!current.isValid()) {
        m_selectedLine.clear();
        m_selectedLogLine.clear();
        return;
    }
    m_selectedLine = m_model->listLine(current.row());
    m_selectedLogLine = m_model->logLine(current.row());
    const ListLine line(m_selectedLine);
    const auto show = [](QLineEdit* field, const std::string& bytes) {
        field->setText(codec::fromFileBytes(columns::trimBlanks(bytes)));
    };
    show(m_ui.Ind_A, line.callsign());
    const Reference reference = Reference::split(columns::trimBlanks(line.reference()));
    show(m_ui.Ref_A, reference.prefix);
    show(m_ui.Num_A, reference.number);
    show(m_ui.Date_A, line.date());
    show(m_ui.Heure_A, line.time());
    m_ui.Mode_A->setEditText(codec::fromFileBytes(columns::trimBlanks(line.mode())));
    m_ui.Bande_A->setEditText(codec::fromFileBytes(columns::trimBlanks(line.band())));
    show(m_ui.RST_A, line.rstReceived());
    show(m_ui.RST_B, line.rstSent());
    show(m_ui.Rem_A, line.siteName());
    m_ui.QSL_A->setChecked(line.qslReceived() == '*');
    m_ui.QSLE_A->setChecked(line.qslSent() == '*');
    m_ui.Ind_A->setEnabled(false);
    setFieldColour(m_ui.Ind_A, PassedFieldColour);
    m_ui.Annule_Saisie->setEnabled(true);
}

void Main::Efface_QSO()
{
    selectStoredBandAndMode();
    for (QLineEdit* field : {m_ui.Ref_A, m_ui.Num_A, m_ui.Date_A, m_ui.Heure_A, m_ui.Rem_A})
        field->clear();
    const QString report = m_ui.Mode_A->currentText() == QStringLiteral("CW")
                               ? QStringLiteral("599")
                               : QStringLiteral("59");
    m_ui.RST_A->setText(report);
    m_ui.RST_B->setText(report);
    m_ui.QSL_A->setChecked(false);
    m_ui.QSLE_A->setChecked(false);
    for (QWidget* field : fieldsAfterCallsign(m_ui)) {
        field->setEnabled(false);
        setFieldColour(field, PassedFieldColour);
    }
    m_ui.Ind_A->clear();
    m_ui.Ind_A->setEnabled(true);
    setFieldColour(m_ui.Ind_A, WaitingFieldColour);
    m_ui.Ind_A->setFocus();
    m_ui.Label7->setText(toQString(text(TextId::Label7, m_language)));
}

bool Main::eventFilter(QObject* watched, QEvent* event)
{
    // While no station exists, any key in the callsign first asks for one.
    if (watched == m_ui.Ind_A && event->type() == QEvent::KeyPress &&
        m_stationCallsign == Settings::NoStation)
        askForFirstStation();
    return QMainWindow::eventFilter(watched, event);
}

void Main::askForFirstStation()
{
    m_context.prompt.inform("\r\n" + std::string(text(TextId::FirstInstallation, m_language)) +
                            "\r\n");
    openStation(true);
}

void Main::openStation(bool modal)
{
    m_stationCallsign = m_settings.stationCallsign();
    if (m_station && !modal) {
        m_station->raise();
        m_station->activateWindow();
        return;
    }
    delete m_station;
    m_station =
        new Station(m_context.prompt, m_settings, m_context.programDirectory, m_language, this);
    connect(m_station, &Station::stationValidated, this, &Main::adoptStation);
    if (modal) {
        m_station->exec();
        delete m_station;
    } else {
        m_station->setAttribute(Qt::WA_DeleteOnClose);
        m_station->show();
    }
}

void Main::adoptStation(const QString& storedCallsign)
{
    m_stationCallsign = codec::toFileBytes(storedCallsign);
    const std::string stored = m_settings.stationCallsign();
    m_ui.I_Station->setText(codec::fromFileBytes(station::displayForm(stored)));
    selectStoredBandAndMode();
    LoadLog();
}

void Main::quit()
{
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace zuz
