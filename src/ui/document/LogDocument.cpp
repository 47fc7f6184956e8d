/*
 * Keeps the current station's log in a list model and reads the file again after every change. A
 * change can come through the edit methods, through the maintenance tools, or from another
 * program, as the watcher reports. Each reading refreshes the model, the worked-before index and
 * the selection, and then emits linesChanged. The selection is held as its line text plus a row,
 * so it survives a reread while that line remains.
 */
#include "ui/document/LogDocument.h"

#include "core/texts/FileErrorText.h"
#include "ui/common/AppContext.h"
#include "ui/common/EntryState.h"
#include "ui/document/LogListModel.h"
#include "ui/document/LogWatcher.h"

#include <utility>

namespace zuz {

LogDocument::LogDocument(AppContext& context, EntryState& state, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_state(state)
    , m_model(new LogListModel(this))
    , m_watcher(new LogWatcher(this))
{
    // A change seen on disk rereads the log, so changedElsewhere follows linesChanged.
    connect(m_watcher, &LogWatcher::changedOnDisk, this, &LogDocument::reloadFromDisk);
}

LogDocument::~LogDocument() = default;

const std::string& LogDocument::station() const
{
    return m_state.stationCallsign();
}

void LogDocument::setStation(std::string callsign)
{
    m_state.setStationCallsign(std::move(callsign));
    // The old station's selection is dropped before the new log is read, so load selects nothing.
    m_selected.clear();
    load();
    emit stationChanged();
}

LogFile LogDocument::file() const
{
    return m_state.logFile();
}

const LogLines& LogDocument::lines() const
{
    return m_model->logLines();
}

std::vector<std::string> LogDocument::lineTexts() const
{
    const LogLines& read = lines();
    std::vector<std::string> texts;
    texts.reserve(read.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        texts.emplace_back(read[i]);
    return texts;
}

void LogDocument::load()
{
    const LogFile log = file();
    // Watching starts before reading, so the stamp is of the file as read. A write landing between
    // the two is reported rather than missed.
    m_watcher->watch(log.path());
    auto content = log.readContent();
    if (!content) {
        m_context.prompt.inform(fileFailureMessage(TextId::LogUnreadable, log.path(),
                                                   content.error(), m_state.language()));
        content = std::string();
    }
    // A log the tools would refuse to rewrite says so once, as they would say it.
    auto unsafe = LogFile::unsafeLineMessage(*content, log.path(), m_state.language());
    if (unsafe && *unsafe != m_unsafeLineTold)
        m_context.prompt.inform(*unsafe);
    // A message equal to the last one told is not repeated. A log with no unsafe line clears this
    // memory, so a later unsafe line is told again.
    m_unsafeLineTold = std::move(unsafe).value_or(std::string());
    m_model->setLogLines(LogLines(std::move(*content)));
    m_workedBefore.rebuild(m_model->logLines());
    // The row is found against the new model. select(-1), given when the line is gone, clears the
    // selection.
    select(selectedRow());
    emit linesChanged();
}

void LogDocument::reloadFromDisk()
{
    load();
    emit changedElsewhere();
}

void LogDocument::select(int row)
{
    const bool inLog = row >= 0 && row < m_model->rowCount();
    m_selectedRow = inLog ? row : -1;
    m_selected = inLog ? std::string(m_model->logLine(row)) : std::string();
}

// The row selected while it still holds the line, else the first that does.
int LogDocument::selectedRow() const
{
    if (m_selected.empty())
        return -1;
    // Example: line L is selected at row 5. If a line above it is deleted, row 5 no longer holds L
    // and rowOf finds L at row 4. Among duplicates, the remembered row wins while it still
    // matches.
    if (m_selectedRow < m_model->rowCount() && m_model->logLine(m_selectedRow) == m_selected)
        return m_selectedRow;
    return m_model->rowOf(m_selected);
}

LogMaintenance LogDocument::maintenance()
{
    LogMaintenance tools(m_context.prompt, m_context.clock, m_context.programDirectory, station(),
                         m_state.language());
    // The callback captures this, so the returned tools must not outlive the document.
    tools.setLogChanged([this] {
        load();
        emit maintained();
    });
    return tools;
}

bool LogDocument::append(const std::string& line)
{
    return changed(file().AppendLogLine(line));
}

bool LogDocument::insertByDate(const std::string& line)
{
    return changed(file().InsertLogLineByDate(line));
}

bool LogDocument::replace(const std::string& line, const std::string& old)
{
    return changed(file().ReplaceLogLine(line, old));
}

bool LogDocument::remove(const std::string& old)
{
    return changed(file().DeleteLogLine(old));
}

bool LogDocument::changed(const LogChange& change)
{
    if (const auto failure = failureMessage(change, file().path(), m_state.language()))
        m_context.prompt.inform(*failure);
    // The log is read again whatever the outcome, after any failure has been told.
    load();
    // Only a Done outcome returns true.
    return change.outcome == LogChange::Done;
}

} // namespace zuz
