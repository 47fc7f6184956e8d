#pragma once

#include "AppContext.h"
#include "EntryState.h"
#include "log/LogMaintenance.h"

#include <QObject>

#include <memory>

class QProgressDialog;
class QWidget;

namespace zuz {

// The log tools of the main window's menus: sort, ADIF export and import, and the
// refresh of site names, each with the reload of the list that follows it.
class LogTools final : public QObject {
    Q_OBJECT

public:
    // `window` is the parent of the import's progress window.
    LogTools(AppContext& context, EntryState& state, QWidget* window);

    // Mnu_Tri_Du_Log: sorts the log, shows it and selects its last contact.
    void SortLog();
    // Mnu_Export_ADIF: writes the ADIF file and tells its name.
    void exportAdif();
    // Mnu_Export_ADIF_Standard: asks which contacts, writes them as standard ADIF and tells
    // the file's name.
    void exportStandardAdif();
    // Mnu_Import_ADIF: imports a chosen file with a progress window, shows the sorted log
    // and resets the entry.
    void importAdif();
    // Mnu_MAJ_Site: fills the blank site names, shows the log and resets the entry.
    void RefreshSiteNames();

signals:
    // The log changed on disk: the list shows it afresh and selects its last contact.
    void logChanged();
    // The entry goes back to its start state.
    void entryReset();

private:
    // The tools for the station and language of the moment, reloading the list after a
    // change of the log.
    LogMaintenance tools();
    // The import's progress window, with its cancel button.
    std::unique_ptr<QProgressDialog> makeProgressWindow() const;

    AppContext& m_context;
    EntryState& m_state;
    QWidget* m_window;
};

} // namespace zuz
