#include "ui/app/Main.h"

#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/entry/BandsAndModes.h"
#include "core/entry/ClockLabels.h"
#include "core/entry/SiteAlert.h"
#include "core/help/VersionHistory.h"
#include "core/log/ListLine.h"
#include "core/sites/SiteList.h"
#include "core/sites/SiteListRevision.h"
#include "core/sites/SiteListUpdate.h"
#include "core/station/StationCallsign.h"
#include "core/texts/FileErrorText.h"
#include "platform/ProgramDirectory.h"
#include "platform/QtDownloader.h"
#include "platform/TextCodec.h"
#include "ui/app/EntryChain.h"
#include "ui/app/EntryFocus.h"
#include "ui/app/LogTools.h"
#include "ui/app/MainCaptions.h"
#include "ui/cluster/SpotsDock.h"
#include "ui/common/AccessibleNotice.h"
#include "ui/common/DialogReportPrinter.h"
#include "ui/common/DownloadProgressWindow.h"
#include "ui/common/EnterClicks.h"
#include "ui/common/FieldColours.h"
#include "ui/common/MenuOption.h"
#include "ui/common/SettingWatch.h"
#include "ui/common/WindowPlacement.h"
#include "ui/document/LogDocument.h"
#include "ui/document/LogListModel.h"
#include "ui/entry/ReferenceHelp.h"
#include "ui/entry/WorkedBeforePanel.h"
#include "ui/radio/RadioFollower.h"
#include "ui/radio/RadioSetup.h"
#include "ui/reports/Aff_Contacte.h"
#include "ui/reports/Liste_Prefixes.h"
#include "ui/reports/ProgressCharts.h"
#include "ui/reports/Score_ZUZ.h"
#include "ui/search/Recherche_Indicatif.h"
#include "ui/sites/Detail_Site.h"
#include "ui/station/Station.h"
#include "ui/web/Cluster.h"
#include "ui/web/ManualWindow.h"
#include "ui/web/Reglement_FFF.h"
#include "ui/web/Sites_ZUZ.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace zuz {
namespace {

QString toQString(std::string_view utf8)
{
    return codec::fromUtf8(utf8);
}

} // namespace

Main::Main(AppContext& context, QWidget* parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_settings(context.settings)
{
    setObjectName(QStringLiteral("Main"));
    m_ui.setupUi(this);
    m_state = new EntryState(context.programDirectory, this);
    m_document = new LogDocument(context, *m_state, this);
    m_model = m_document->model();
    m_ui.Liste_WCA->setModel(m_model);
    m_entry = new EntryChain(m_ui, *m_state, context, this);
    m_logTools = new LogTools(context, *m_document, *m_state, this);
    m_radio = new RadioFollower(*this, *m_entry, *m_state, context.settings);
    connect(m_document, &LogDocument::changedElsewhere, this, &Main::reloadFromDisk);
    connect(m_document, &LogDocument::linesChanged, this,
            [this] { m_ui.workedBeforePanel->setLog(m_document->workedBefore()); });
    m_printer = std::make_unique<DialogReportPrinter>(this);
    m_focus = new EntryFocus(this,
                             {m_ui.Ind_A, m_ui.Ref_A, m_ui.Num_A, m_ui.Date_A, m_ui.Heure_A,
                              m_ui.Mode_A, m_ui.Bande_A, m_ui.RST_A, m_ui.RST_B, m_ui.Rem_A,
                              m_ui.QSL_A, m_ui.QSLE_A, m_ui.Valide_A},
                             this);
    connectControls();
    connectTools();
    connectEntryHelp();
}

Main::~Main() = default;

void Main::connectControls()
{
    connect(m_ui.Timer1, &QTimer::timeout, this, &Main::updateClock);
    connect(m_state, &EntryState::languageChanged, this, &Main::announceLanguage);
    connect(m_state, &EntryState::realTimeModeChanged, this, &Main::showEntryMode);
    connect(m_entry, &EntryChain::stationWanted, this, &Main::askForStationWhileNone);
    connect(m_ui.Mnu_Quitter, &QAction::triggered, this, &Main::quit);
    connect(m_ui.Mnu_Francais, &QAction::triggered, this, &Main::Legendes_Francais);
    connect(m_ui.Mnu_Italien, &QAction::triggered, this, &Main::Legendes_Italien);
    connect(m_ui.Mnu_Anglais, &QAction::triggered, this, &Main::Legendes_Anglais);
    for (QAction* languageEntry : {m_ui.Mnu_Francais, m_ui.Mnu_Italien, m_ui.Mnu_Anglais})
        connect(languageEntry, &QAction::triggered, this, &Main::Historique_Versions);
    connect(m_ui.Mnu_MAJ_Liste_Sites, &QAction::triggered, this, &Main::Mise_A_Jour_Liste_Sites);
    connect(m_ui.Mnu_Rev_Site, &QAction::triggered, this, &Main::showSiteListRevision);
    connect(m_ui.Mnu_Radio, &QAction::triggered, this, &Main::openRadioSetup);
    connect(this, &Main::tuneRequested, m_radio, &RadioFollower::tune);
    connect(m_ui.Mnu_Cluster, &QAction::triggered, this, &Main::openCluster);
    connect(m_ui.Mnu_Spots_Cluster, &QAction::triggered, this, &Main::openSpots);
    connect(m_ui.Mnu_Statistiques, &QAction::triggered, this, &Main::openOnlineLog);
    connect(m_ui.Mnu_Regle_FFF, &QAction::triggered, this, &Main::openRules);
    connect(m_ui.Mnu_Mode_Emploi, &QAction::triggered, this, &Main::openManual);
    connect(m_ui.Mnu_A_Propos, &QAction::triggered, this, &Main::showAbout);
    connect(m_ui.Mnu_Historique, &QAction::triggered, this, &Main::showHistory);
    connect(m_ui.Mnu_New_Indicatif, &QAction::triggered, this, [this] { openStation(false); });
    connect(m_ui.Efface_A, &QPushButton::clicked, this, &Main::clearEntry);
    connect(m_ui.Valide_A, &QPushButton::clicked, this, &Main::saveContact);
    connect(m_ui.Annule_Saisie, &QPushButton::clicked, this, &Main::deleteContact);

    // A selection made by the program runs the same steps as a click.
    connect(m_ui.Liste_WCA->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Main::showSelectedContact);
    connect(m_ui.Liste_WCA, &QListView::clicked, this, &Main::showSelectedContact);
    connect(m_ui.Liste_WCA, &QListView::doubleClicked, this, &Main::openForModification);
    m_ui.Liste_WCA->viewport()->installEventFilter(this);
    m_ui.Liste_WCA->installEventFilter(this);
    for (QPushButton* button :
         {m_ui.Valide_A, m_ui.Efface_A, m_ui.Annule_Saisie, m_ui.Rechercher, m_ui.Detail_du_Site})
        EnterClicks::install(button);
}

void Main::connectTools()
{
    // After a sort, an import or a refresh of names, the newest contact is shown.
    connect(m_document, &LogDocument::maintained, this, &Main::selectLastLine);
    connect(m_logTools, &LogTools::entryReset, this, &Main::Efface_QSO);
    connect(m_ui.Mnu_Tri_Du_Log, &QAction::triggered, m_logTools, &LogTools::SortLog);
    connect(m_ui.Mnu_Export_ADIF, &QAction::triggered, m_logTools, &LogTools::exportAdif);
    connect(m_ui.Mnu_Export_ADIF_Standard, &QAction::triggered, m_logTools,
            &LogTools::exportStandardAdif);
    connect(m_ui.Mnu_Import_ADIF, &QAction::triggered, m_logTools, &LogTools::importAdif);
    connect(m_ui.Mnu_MAJ_Site, &QAction::triggered, m_logTools, &LogTools::RefreshSiteNames);
    connect(m_ui.Mnu_Site_Contacte, &QAction::triggered, this, &Main::openContactedSites);
    connect(m_ui.Mnu_ZUZ_Contacte, &QAction::triggered, this, &Main::openContactedSites);
    connect(m_ui.Mnu_Score_ZUZ, &QAction::triggered, this, &Main::openScore);
    connect(m_ui.Mnu_Graphiques, &QAction::triggered, this, &Main::openCharts);
    connect(m_ui.Mnu_Pref_Contacte, &QAction::triggered, this, &Main::openPrefixes);
    connect(m_ui.Rechercher, &QPushButton::clicked, this, &Main::openSearch);
    connect(m_ui.Detail_du_Site, &QPushButton::clicked, this, &Main::openSiteDetail);
}

// The options of two values, each a pair of menu entries bound to what it sets.
void Main::bindOptions()
{
    const auto option = [this](QAction* on, QAction* off, MenuOption::Read read,
                               MenuOption::Write write) {
        return new MenuOption(on, off, std::move(read), std::move(write), this);
    };
    m_separators = option(
        m_ui.Mnu_Sep_Oui, m_ui.Mnu_Sep_Non,
        [this] { return m_settings.flag(setting::Separator, stationCallsign()); },
        [this](bool on) {
            m_settings.setFlag(setting::Separator, stationCallsign(), on);
            m_state->setSeparators(on);
        });
    m_automaticUpdate = option(
        m_ui.Mnu_MAJ_Auto, m_ui.Mnu_MAJ_Manu,
        [this] { return m_settings.automaticSiteListUpdate(stationCallsign()); },
        [this](bool on) { m_settings.setAutomaticSiteListUpdate(stationCallsign(), on); });
    // The entry mode is no setting: each start is in real time.
    m_realTime = option(
        m_ui.Mnu_Date_Auto_Oui, m_ui.Mnu_Date_Auto_Non, [this] { return realTimeMode(); },
        [this](bool on) { m_state->setRealTimeMode(on); });
    m_saveConfirmation = option(
        m_ui.Mnu_Confirmer_Oui, m_ui.Mnu_Confirmer_Non,
        [this] { return m_settings.yes(setting::ConfirmSave, stationCallsign()); },
        [this](bool asks) { m_settings.setYes(setting::ConfirmSave, stationCallsign(), asks); });
    m_siteAlertBanner = option(
        m_ui.Mnu_Alerte_Bandeau, m_ui.Mnu_Alerte_Fenetre,
        [this] {
            return entry::alertFormOf(m_settings.text(setting::SiteAlertForm, stationCallsign())) ==
                   entry::AlertForm::Banner;
        },
        [this](bool banner) {
            m_settings.setText(
                setting::SiteAlertForm, stationCallsign(),
                entry::storedWord(banner ? entry::AlertForm::Banner : entry::AlertForm::Window));
        });
    m_radioAnnounced = option(
        m_ui.Mnu_Annonce_Radio_Oui, m_ui.Mnu_Annonce_Radio_Non,
        [this] { return m_settings.yes(setting::AnnounceRadio, stationCallsign()); },
        [this](bool on) { m_settings.setYes(setting::AnnounceRadio, stationCallsign(), on); });
    // The ticks follow the settings whichever window writes them.
    const auto* stored = new SettingWatch(m_context.settings,
                                          {setting::Separator.key, setting::AutoSiteList.key,
                                           setting::ConfirmSave.key, setting::SiteAlertForm.key,
                                           setting::AnnounceRadio.key},
                                          this);
    connect(stored, &SettingWatch::changed, this, &Main::loadStationOptions);
}

// The station's own options, ticked as its settings say.
void Main::loadStationOptions()
{
    for (MenuOption* option :
         {m_separators, m_automaticUpdate, m_saveConfirmation, m_siteAlertBanner, m_radioAnnounced})
        option->load();
    m_state->setSeparators(m_separators->isOn());
}

// The help at the radio: the earlier contacts beside the entry, the site list while a
// reference is typed, Ctrl+Enter and the save without question.
void Main::connectEntryHelp()
{
    bindOptions();
    m_referenceHelp = new ReferenceHelp(m_ui.Ref_A, m_ui.Num_A, m_ui.siteNamePreview,
                                        m_context.programDirectory, this);
    WorkedBeforePanel* panel = m_ui.workedBeforePanel;
    connect(m_entry, &EntryChain::callsignConfirmed, panel, &WorkedBeforePanel::showStation);
    connect(m_entry, &EntryChain::referenceConfirmed, panel, &WorkedBeforePanel::showSite);
    connect(m_entry, &EntryChain::entryReplaced, panel, &WorkedBeforePanel::clear);
    connect(m_entry, &EntryChain::referenceConfirmed, m_referenceHelp,
            &ReferenceHelp::referenceConfirmed);
    connect(m_entry, &EntryChain::entryReplaced, m_referenceHelp, &ReferenceHelp::entryReplaced);
    connect(m_entry, &EntryChain::siteAlertChanged, this, &Main::showSiteAlert);
    connect(m_entry, &EntryChain::saveWanted, this, &Main::saveContact);
}

void Main::start()
{
    fillBandsAndModes();
    m_state->setStationCallsign(m_settings.stationCallsign());
    m_ui.I_Station->setText(codec::fromFileBytes(station::displayForm(stationCallsign())));
    applyStoredLanguage();
    m_settings.setText(setting::ProgramDirectory, m_context.programDirectory.string());
    loadStationOptions();

    if (stationCallsign() == Settings::NoStation) {
        askForFirstStation();
        applyStoredLanguage();
    }

    m_automaticUpdate->load();
    if (m_automaticUpdate->isOn())
        Mise_A_Jour_Liste_Sites();

    updateClock();
    m_ui.Timer1->start();
    restoreLayout();
    show();
    m_ui.Ind_A->setEnabled(true);
    m_ui.Ind_A->setFocus();
    Historique_Versions();
    setWindowTitle(toQString(version::windowTitle(m_revision)));

    if (stationCallsign() != Settings::NoStation) {
        LoadLog();
        selectLastLine();
    }
    m_settings.setText(setting::Revision, m_revision);
    Efface_QSO();
    m_ui.Annule_Saisie->setEnabled(false);
    m_state->setEditMode(false);
    m_state->setRealTimeMode(true);
    selectStoredBandAndMode();
    m_radio->restart();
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
    const auto stored = m_settings.language(stationCallsign());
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
    m_settings.setLanguage(stationCallsign(), language);
    m_state->setLanguage(language);
}

// Every window hears of a new language through Qt's LanguageChange event, as it does when
// Qt's own translator changes. A change of translator posts the event to each window, but
// English has no translator to install: the event is posted here for every language alike,
// then delivered at once, so that the captions are in place before the next event.
void Main::announceLanguage()
{
    translateQtTexts();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void Main::translateQtTexts()
{
    QCoreApplication::removeTranslator(&m_qtTexts);
    const char* code = language() == Language::Francais  ? "fr"
                       : language() == Language::Italien ? "it"
                                                         : nullptr;
    if (code && m_qtTexts.load(QStringLiteral("qtbase_") + QLatin1String(code),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTexts);
}

void Main::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void Main::retranslate()
{
    applyMainCaptions(m_ui, language());
    m_model->setLanguage(language());
    m_entry->describeFields();
    m_ui.workedBeforePanel->setLanguage(language());
    m_referenceHelp->setLanguage(language());
    // The captions name real-time entry; deferred entry must go on saying so.
    if (!realTimeMode())
        showEntryMode();
}

void Main::Historique_Versions()
{
    m_revision = version::Revision_Programme;
    m_history = version::history(language());
}

void Main::updateClock()
{
    const DateTime utc = m_context.clock.utcNow();
    m_ui.Label37->setText(toQString(clocklabels::utcTime(utc)));
    m_ui.Label34->setText(toQString(clocklabels::localTime(m_context.clock.localNow())));
    m_ui.Label33->setText(toQString(clocklabels::date(utc)));
}

void Main::showEntryMode()
{
    m_realTime->load();
    const TextId caption = realTimeMode() ? TextId::RealTimeEntry : TextId::DeferredEntry;
    m_ui.Label13->setText(toQString(text(caption, language())));
}

void Main::selectStoredBandAndMode()
{
    m_ui.Bande_A->setCurrentIndex(m_settings.index(setting::Band, stationCallsign()));
    m_ui.Mode_A->setCurrentIndex(m_settings.index(setting::Mode, stationCallsign()));
}

LogFile Main::logFile() const
{
    return m_state->logFile();
}

void Main::inform(TextId id, const std::string& detail)
{
    m_context.prompt.inform(std::string(text(id, language())) + detail);
}

void Main::LoadLog()
{
    m_document->select(-1);
    m_document->load();
}

std::string Main::selectedLine() const
{
    const int row = m_document->selectedRow();
    return row < 0 ? std::string() : m_model->listLine(row);
}

void Main::selectLastLine()
{
    selectLine(m_model->rowCount() - 1);
}

void Main::selectLine(int row)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex index = m_model->index(row >= 0 && row < rows ? row : rows - 1);
    m_ui.Liste_WCA->setCurrentIndex(index);
    m_ui.Liste_WCA->scrollTo(index);
}

// The selected list entry becomes SelectedLine and is shown as a contact being modified;
// with none selected the operator is asked to click a line.
bool Main::takeSelectedLine()
{
    const QModelIndex current = m_ui.Liste_WCA->currentIndex();
    if (!current.isValid()) {
        inform(TextId::ClickALineToEdit);
        return false;
    }
    m_document->select(current.row());
    m_ui.Label7->setText(toQString(text(TextId::Label7_Modification, language())));
    return true;
}

// Another program changed the log: the list shows it afresh, the line selected stays
// selected while it is still in the log, and the entry in progress is left alone. A line
// gone leaves the newest in view, marked but not taken: a change of the contact gone must
// be refused, never made to another one.
void Main::reloadFromDisk()
{
    m_quietSelection = true;
    selectLine(m_document->selectedRow());
    m_quietSelection = false;
}

void Main::showSelectedContact()
{
    if (m_quietSelection)
        return;
    if (!takeSelectedLine())
        return;
    m_entry->show(ListLine(selectedLine()), false);
    m_ui.Annule_Saisie->setEnabled(true);
}

void Main::openForModification()
{
    if (!takeSelectedLine())
        return;
    m_state->setEditMode(true);
    m_entry->show(ListLine(selectedLine()), true);
    m_ui.Valide_A->setEnabled(true);
    m_ui.Annule_Saisie->setEnabled(false);
}

void Main::saveContact()
{
    if (!m_entry->acceptsEveryField())
        return;
    const std::string line = m_entry->record().toLine();
    const bool asked = m_saveConfirmation->isOn();
    const bool saved = (!asked || m_context.prompt.confirm(
                                      std::string(text(TextId::SaveConfirmation, language())))) &&
                       storeContact(line);
    // The contact just saved is shown where the log put it (deferred entry inserts it among
    // the older ones), else the newest.
    selectLine(saved ? m_model->rowOf(line) : -1);
    m_state->setEditMode(false);
    m_ui.Valide_A->setEnabled(false);
    Efface_QSO();
}

// Writes the contact where the entry mode puts it.
bool Main::storeContact(const std::string& line)
{
    if (editMode())
        return m_document->replace(line, m_document->selectedLine());
    return realTimeMode() ? m_document->append(line) : m_document->insertByDate(line);
}

void Main::deleteContact()
{
    if (m_document->selectedLine().empty()) {
        inform(TextId::ClickALineToDelete);
        return;
    }
    m_ui.Label7->setText(toQString(text(TextId::Label7_Deletion, language())));
    // An Enter meant for the entry must not delete a contact.
    if (m_context.prompt.confirm(std::string(text(TextId::DeleteConfirmation, language())),
                                 UserPrompt::Answer::No)) {
        m_document->remove(m_document->selectedLine());
    }
    selectLastLine();
    // The keys go back to the callsign for the next contact, not to the button.
    Efface_QSO();
}

// Clearing the entry also ends a modification: a contact typed next is a new one, and
// the contact that was opened stays as it is.
void Main::clearEntry()
{
    Efface_QSO();
    m_state->setEditMode(false);
    m_ui.Valide_A->setEnabled(false);
}

void Main::Efface_QSO()
{
    selectStoredBandAndMode();
    m_entry->reset();
    m_ui.Label7->setText(toQString(text(TextId::Label7, language())));
    m_radio->entryReset();
}

bool Main::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // A list made shorter (a dock opened beside it) keeps its selected contact in view.
    if (watched == m_ui.Liste_WCA && type == QEvent::Resize)
        QTimer::singleShot(0, this,
                           [this] { m_ui.Liste_WCA->scrollTo(m_ui.Liste_WCA->currentIndex()); });
    // Enter on a row of the list is the keyboard's double click: the contact is opened for
    // modification, so that an operator without a mouse can change it.
    if (watched == m_ui.Liste_WCA && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openForModification();
            return true;
        }
    }
    // A click or double click on the list where no line is selected.
    if (watched == m_ui.Liste_WCA->viewport() &&
        (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_ui.Liste_WCA->indexAt(mouse->position().toPoint()).isValid() &&
            !m_ui.Liste_WCA->currentIndex().isValid())
            inform(TextId::ClickALineToEdit);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Main::askForStationWhileNone()
{
    if (stationCallsign() == Settings::NoStation)
        askForFirstStation();
}

void Main::askForFirstStation()
{
    m_context.prompt.inform("\r\n" + std::string(text(TextId::FirstInstallation, language())) +
                            "\r\n");
    openStation(true);
}

void Main::openStation(bool modal)
{
    m_state->setStationCallsign(m_settings.stationCallsign());
    if (m_station && !modal) {
        m_station->raise();
        m_station->activateWindow();
        return;
    }
    delete m_station;
    m_station =
        new Station(m_context.prompt, m_settings, m_context.programDirectory, language(), this);
    connect(m_station, &Station::stationValidated, this, &Main::adoptStation);
    if (modal) {
        m_station->exec();
        delete m_station;
        // The keys go on into the entry, whatever the window manager does on a close.
        activateWindow();
        m_focus->restore();
    } else {
        m_station->setAttribute(Qt::WA_DeleteOnClose);
        m_focus->returnWhenClosed(m_station);
        m_station->show();
    }
}

void Main::adoptStation(const QString& storedCallsign)
{
    const std::string stored = m_settings.stationCallsign();
    m_ui.I_Station->setText(codec::fromFileBytes(station::displayForm(stored)));
    // The station's own options, and its log from the newest contact.
    m_document->setStation(codec::toFileBytes(storedCallsign));
    loadStationOptions();
    selectLastLine();
    Efface_QSO();
}

void Main::Mise_A_Jour_Liste_Sites()
{
    QtDownloader downloader(m_context.downloadTimeout);
    SiteListUpdate update(m_context.prompt, downloader, m_settings, m_context.programDirectory,
                          stationCallsign(), language());
    DownloadProgressWindow progress(this,
                                    std::string(text(TextId::DownloadingSiteList, language())));
    update.setProgress([&](long long received) { return progress.show(received); });
    update.setDownloadEnded([&] { progress.close(); });
    update.setAskBeforeShrinking(true);
    update.run();
}

void Main::showSiteListRevision()
{
    const SiteList list(m_context.programDirectory);
    const auto content = textfile::readAll(list.path());
    if (!content) {
        m_context.prompt.inform(
            fileFailureMessage(TextId::SiteListMissing, list.path(), content.error(), language()));
        return;
    }
    const std::string firstLine = revision::firstLine(list.path());
    m_context.prompt.inform(windows1252::toUtf8(revision::shown(firstLine)));
}

namespace {

// Shows a window of which only one may exist: made when none is open, else brought
// forward. A window just closed is on its way to deletion and counts as gone. Once it is
// closed, the keys go back to the entry.
template <typename Window, typename Make>
void showOnce(QPointer<Window>& window, EntryFocus& focus, Make make)
{
    if (!window || !window->isVisible()) {
        window = make();
        focus.returnWhenClosed(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace

void Main::openContactedSites()
{
    showOnce(m_contactedSites, *m_focus,
             [this] { return new Aff_Contacte(m_context, *m_printer, language(), *m_document); });
}

void Main::openScore()
{
    showOnce(m_score, *m_focus,
             [this] { return new Score_ZUZ(m_context, language(), *m_document); });
}

void Main::openCharts()
{
    showOnce(m_charts, *m_focus,
             [this] { return new ProgressCharts(m_context, language(), *m_document); });
}

void Main::openPrefixes()
{
    showOnce(m_prefixes, *m_focus,
             [this] { return new Liste_Prefixes(m_context, language(), *m_document); });
}

void Main::openSearch()
{
    showOnce(m_search, *m_focus, [this] {
        auto* search = new Recherche_Indicatif(m_context, *m_model, language(), stationCallsign());
        connect(search, &Recherche_Indicatif::contactChosen, this, &Main::showFoundContact);
        return search;
    });
}

// A contact chosen in the search window: selected in the list, which shows it.
void Main::showFoundContact(int row)
{
    const QModelIndex index = m_model->index(row);
    if (!index.isValid())
        return;
    m_ui.Liste_WCA->setCurrentIndex(index);
    m_ui.Liste_WCA->scrollTo(index, QAbstractItemView::PositionAtCenter);
    showSelectedContact();
    activateWindow();
}

void Main::openSiteDetail()
{
    const QPointer<Detail_Site> before = m_siteDetail;
    Detail_Site::open(m_siteDetail, m_context, language(), !m_ui.Ref_A->text().isEmpty(),
                      selectedLine());
    if (m_siteDetail && m_siteDetail != before)
        m_focus->returnWhenClosed(m_siteDetail);
}

void Main::openRadioSetup()
{
    showOnce(m_radioSetup, *m_focus,
             [this] { return new RadioSetup(m_context.settings, language()); });
}

void Main::openCluster()
{
    showOnce(m_cluster, *m_focus,
             [this] { return new Cluster(m_settings, stationCallsign(), language()); });
}

// The spots window docks below the entry; it keeps its spots while closed. Opened the
// first time, it makes the window taller, as far as the screen allows: the log keeps its
// rows and the spots have room.
void Main::openSpots()
{
    if (!m_spots) {
        createSpots();
        growBy(m_spots->sizeHint().height());
    }
    m_spots->show();
    m_spots->raise();
}

void Main::createSpots()
{
    m_spots = new SpotsDock(m_context, *m_state, *m_document, this);
    addDockWidget(Qt::BottomDockWidgetArea, m_spots);
    connect(m_spots, &SpotsDock::spotChosen, this, &Main::takeSpot);
}

void Main::growBy(int pixels)
{
    if (isMaximized() || isFullScreen())
        return;
    const int frame = frameGeometry().height() - geometry().height();
    const int room = screen()->availableGeometry().height() - frame;
    resize(width(), std::max(height(), std::min(height() + pixels, room)));
}

// The window comes back where and as it was left, the spots window with it.
void Main::restoreLayout()
{
    const auto stored = [this](const ProgramText& key) {
        return QByteArray::fromBase64(QByteArray::fromStdString(m_settings.text(key)));
    };
    if (!restoreGeometry(stored(setting::MainGeometry)))
        centreOnScreen(this);
    if (m_settings.text(setting::SpotsOpen) == "Oui")
        createSpots();
    restoreState(stored(setting::MainLayout));
}

void Main::saveLayout()
{
    m_settings.setText(setting::MainGeometry, saveGeometry().toBase64().toStdString());
    m_settings.setText(setting::MainLayout, saveState().toBase64().toStdString());
    m_settings.setText(setting::SpotsOpen, m_spots && m_spots->isVisible() ? "Oui" : "Non");
}

void Main::closeEvent(QCloseEvent* event)
{
    saveLayout();
    QMainWindow::closeEvent(event);
}

void Main::showSiteAlert(const QString& text)
{
    m_ui.siteAlertBanner->setText(text);
    m_ui.siteAlertBanner->setToolTip(text);
    m_ui.siteAlertBanner->setAutoFillBackground(!text.isEmpty());
    m_ui.workedBeforePanel->showAlert(text);
    accessible::announce(m_ui.siteAlertBanner);
}

// A spot begins a new contact, as if its callsign and reference had been typed. A contact
// being modified is never overwritten: the operator saves it or clears the entry first.
void Main::takeSpot(const cluster::Spot& spot)
{
    if (editMode()) {
        inform(TextId::SpotDuringModification);
        return;
    }
    clearEntry();
    m_entry->presetBandAndMode(toQString(spot.band), toQString(spot.mode));
    m_entry->startContact(toQString(spot.callsign), toQString(spot.reference));
    activateWindow();
    emit tuneRequested(spot.hertz, toQString(spot.mode));
}

void Main::openOnlineLog()
{
    showOnce(m_onlineLog, *m_focus, [this] { return new Sites_ZUZ(m_settings, language()); });
}

void Main::openRules()
{
    showOnce(m_rules, *m_focus, [this] { return new Reglement_FFF(m_settings, language()); });
}

void Main::openManual()
{
    const std::string_view name = version::manualFileName(language());
    const auto manual = installedDocument(name);
    if (!manual) {
        inform(TextId::ManualMissing, std::string(name));
        return;
    }
    if (m_manual)
        m_manual->open(*manual);
    showOnce(m_manual, *m_focus, [&] {
        return new ManualWindow(*manual, toQString(text(TextId::Mnu_Mode_Emploi, language())));
    });
}

void Main::showAbout()
{
    m_context.prompt.inform(version::about(m_revision));
}

void Main::showHistory()
{
    m_context.prompt.inform(m_history);
}

void Main::quit()
{
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace zuz
