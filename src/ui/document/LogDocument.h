#pragma once

#include "core/log/LogFile.h"
#include "core/log/LogLines.h"
#include "core/log/LogMaintenance.h"
#include "core/log/WorkedBefore.h"

#include <QObject>

#include <string>
#include <vector>

namespace zuz {

struct AppContext;
class EntryState;
class LogListModel;
class LogWatcher;

// The log of the current station as every window sees it: its file, its lines (as a list
// model for the views), the contact selected, and every change made to it, after which the
// file is read again. A change made by another program comes in through a watcher. Windows
// are handed the document and follow its signals; none reads or writes the log itself.
class LogDocument final : public QObject {
    Q_OBJECT

public:
    // The station and the language of the messages are those of `state`.
    LogDocument(AppContext& context, EntryState& state, QObject* parent);
    ~LogDocument() override;

    const std::string& station() const;
    // Takes the log of `callsign` and reads it.
    void setStation(std::string callsign);
    LogFile file() const;

    // The lines as last read: one row of the model per line.
    LogListModel* model() const { return m_model; }
    const LogLines& lines() const;
    std::vector<std::string> lineTexts() const;
    // The earlier contacts of each station and site, indexed once per reading of the lines
    // for every window that looks them up.
    const WorkedBefore& workedBefore() const { return m_workedBefore; }

    // Reads the file afresh; one that cannot be read is told and reads as empty. The
    // selection is kept while its line is still in the log.
    void load();

    // The log line selected, exactly as in the file; empty when none.
    const std::string& selectedLine() const { return m_selected; }
    // Selects the line of `row`, or nothing for a row out of range.
    void select(int row);
    int selectedRow() const;

    // The changes of a contact. Each reads the log again and tells a failure, with its
    // cause, in the operator's language; true when the log changed.
    bool append(const std::string& line);
    bool insertByDate(const std::string& line);
    // `old` is the exact line replaced, or deleted with every identical copy.
    bool replace(const std::string& line, const std::string& old);
    bool remove(const std::string& old);

    // The log's tools (sort, import, name refresh, exports) for its station and the
    // operator's language; a change they make reads the log again and says so with
    // `maintained`.
    LogMaintenance maintenance();

signals:
    // A tool of maintenance changed the log (sorted, imported, names refreshed); the lines
    // are read again by then.
    void maintained();
    // The lines were read again: after a change made here or elsewhere, or a new station.
    void linesChanged();
    // Another program changed the log; the lines are read again by then.
    void changedElsewhere();
    void stationChanged();

private:
    bool changed(const LogChange& change);
    void reloadFromDisk();

    AppContext& m_context;
    EntryState& m_state;
    LogListModel* m_model;
    WorkedBefore m_workedBefore;
    LogWatcher* m_watcher;
    // The line selected and its row: identical lines may stand in several rows.
    std::string m_selected;
    int m_selectedRow = -1;
    std::string m_unsafeLineTold; // the last unsafe-line message of the log, told once
};

} // namespace zuz
