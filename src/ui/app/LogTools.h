#pragma once

#include "core/log/LogMaintenance.h"
#include "ui/common/AppContext.h"
#include "ui/common/EntryState.h"

#include <QObject>

#include <memory>

class QProgressDialog;
class QWidget;

namespace zuz {

class LogDocument;

// The log tools of the main window's menus: sort, ADIF export and import, and the
// refresh of site names, each with the reload of the list that follows it.
class LogTools final : public QObject {
    Q_OBJECT

public:
    // `window` is the parent of the import's progress window.
    // The tools work on `document`'s log, which reads it again after each change.
    LogTools(AppContext& context, LogDocument& document, EntryState& state, QWidget* window);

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
    // The entry goes back to its start state.
    void entryReset();

private:
    // The tools for the station and language of the moment.
    LogMaintenance tools();
    // The import's progress window, with its cancel button.
    std::unique_ptr<QProgressDialog> makeProgressWindow() const;

    AppContext& m_context;
    LogDocument& m_document;
    EntryState& m_state;
    QWidget* m_window;
};

} // namespace zuz
