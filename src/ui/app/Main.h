#pragma once

#include "core/log/LogFile.h"
#include "core/station/Settings.h"
#include "core/texts/Language.h"
#include "core/texts/Texts.h"
#include "ui/app/MainForm.h"
#include "ui/common/AppContext.h"
#include "ui/common/EntryState.h"

#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include <memory>

#include <string>

namespace zuz {

class Aff_Contacte;
class Cluster;
class Detail_Site;
class DialogReportPrinter;
class EntryChain;
class EntryFocus;
class Liste_Prefixes;
class LogDocument;
class LogListModel;
class LogTools;
class ProgressCharts;
class ManualWindow;
class MenuOption;
class RadioFollower;
class RadioSetup;
class Recherche_Indicatif;
class ReferenceHelp;
class Reglement_FFF;
class Score_ZUZ;
class Sites_ZUZ;
class SpotsDock;
class Station;
namespace cluster {
struct Spot;
}

// The main window: the entry of a contact, the station's log as a list, the clock and
// the menus from which every other window is reached. It lives for the whole run.
class Main final : public QMainWindow {
    Q_OBJECT

public:
    explicit Main(AppContext& context, QWidget* parent = nullptr);
    ~Main() override;

    // The start-up sequence: station, language and options from the settings, the first
    // installation, the log and the entry reset.
    void start();

    // Fills the list afresh from the log file; selects nothing.
    void LoadLog();
    // Puts the entry fields back into their start state, the focus in the callsign.
    void Efface_QSO();
    void Legendes_Francais() { applyLanguage(Language::Francais); }
    void Legendes_Italien() { applyLanguage(Language::Italien); }
    void Legendes_Anglais() { applyLanguage(Language::Anglais); }
    // Sets the program revision and builds the version history in the current language.
    void Historique_Versions();
    // Downloads the site list, with a progress window, and tells whether its revision
    // changed.
    void Mise_A_Jour_Liste_Sites();

    // Selects the last list line, which shows that contact as a click on it would.
    void selectLastLine();
    // The log of the current station.
    LogFile logFile() const;

    const std::string& stationCallsign() const { return m_state->stationCallsign(); }
    Language language() const { return m_state->language(); }
    bool editMode() const { return m_state->editMode(); }
    bool realTimeMode() const { return m_state->realTimeMode(); }
    // The list line last selected (8-bit), empty while none.
    std::string selectedLine() const;

signals:
    // A spot taken for a new contact: the radio, when one is connected, goes to its
    // frequency and, when the spot makes it clear, its mode (a mode of the entry's list;
    // empty when unknown).
    void tuneRequested(qint64 hertz, const QString& mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A LanguageChange sets the captions again in the current language.
    void changeEvent(QEvent* event) override;
    // The window's place, size and docks are kept for the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    void fillBandsAndModes();
    void applyStoredLanguage();
    void applyLanguage(Language language);
    void announceLanguage();
    void translateQtTexts();
    void retranslate();
    void updateClock();
    // Ticks the entry mode's menu entry and shows its caption in the language.
    void showEntryMode();
    void bindOptions();
    void loadStationOptions();
    void selectStoredBandAndMode();
    void restoreLayout();
    void saveLayout();
    void showSiteAlert(const QString& text);
    // Selects the list line `row` (the last one when out of range) and shows it, as a click.
    void selectLine(int row);
    bool takeSelectedLine();
    void showSelectedContact();
    void reloadFromDisk();
    void openForModification();
    void saveContact();
    void deleteContact();
    void clearEntry();
    bool storeContact(const std::string& line);
    // While no station exists, says so and opens the station window modally.
    void askForStationWhileNone();
    void askForFirstStation();
    void openStation(bool modal);
    void adoptStation(const QString& storedCallsign);
    void showSiteListRevision();
    void connectTools();
    void connectEntryHelp();
    void openContactedSites();
    void openScore();
    void openCharts();
    void openPrefixes();
    void openSearch();
    void openRadioSetup();
    void openSiteDetail();
    void showFoundContact(int row);
    void openCluster();
    void openSpots();
    void createSpots();
    // Makes the window taller by `pixels`, within the screen.
    void growBy(int pixels);
    void takeSpot(const cluster::Spot& spot);
    void openOnlineLog();
    void openRules();
    void openManual();
    void showAbout();
    void showHistory();
    void quit();
    void inform(TextId id, const std::string& detail = {});

    AppContext& m_context;
    Settings m_settings;
    MainForm m_ui;
    EntryState* m_state = nullptr;
    LogDocument* m_document = nullptr;
    LogListModel* m_model = nullptr; // the document's
    EntryChain* m_entry = nullptr;
    LogTools* m_logTools = nullptr;
    RadioFollower* m_radio = nullptr;
    EntryFocus* m_focus = nullptr;
    MenuOption* m_separators = nullptr;
    MenuOption* m_automaticUpdate = nullptr;
    MenuOption* m_realTime = nullptr;
    MenuOption* m_saveConfirmation = nullptr;
    MenuOption* m_siteAlertBanner = nullptr;
    MenuOption* m_radioAnnounced = nullptr;
    ReferenceHelp* m_referenceHelp = nullptr;
    // Set while the program reselects a line after a reload: the entry is left as it is.
    bool m_quietSelection = false;
    std::unique_ptr<DialogReportPrinter> m_printer;
    // Qt's own texts (Yes and No of the questions, the dialogs' buttons) in the language.
    QTranslator m_qtTexts;
    QPointer<Station> m_station;
    QPointer<Aff_Contacte> m_contactedSites;
    QPointer<Score_ZUZ> m_score;
    QPointer<ProgressCharts> m_charts;
    QPointer<Liste_Prefixes> m_prefixes;
    QPointer<Recherche_Indicatif> m_search;
    QPointer<Detail_Site> m_siteDetail;
    QPointer<RadioSetup> m_radioSetup;
    QPointer<Cluster> m_cluster;
    QPointer<SpotsDock> m_spots;
    QPointer<Sites_ZUZ> m_onlineLog;
    QPointer<Reglement_FFF> m_rules;
    QPointer<ManualWindow> m_manual;

    std::string m_revision;
    std::string m_history;
};

} // namespace zuz
