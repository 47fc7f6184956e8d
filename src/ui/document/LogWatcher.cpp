/*
 * Watches a log file and its folder, and collapses each burst of notifications through a 150 ms
 * single-shot timer. It then compares the file's size and modification time with the stamp taken
 * at the last watch call. Only a differing stamp emits changedOnDisk, so a reread that calls watch
 * first takes in its own writes.
 */
#include "ui/document/LogWatcher.h"

#include <QString>

namespace zuz {
namespace {

QString qtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

LogWatcher::LogWatcher(QObject* parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    // start restarts a running timer, so the comparison waits until 150 ms pass without an event.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &LogWatcher::compare);
}

void LogWatcher::watch(const std::filesystem::path& log)
{
    if (log != m_log) {
        // A new log drops every path watched before. removePaths is skipped when nothing is
        // watched.
        if (const QStringList watched = m_watcher.files() + m_watcher.directories();
            !watched.isEmpty())
            m_watcher.removePaths(watched);
        m_log = log;
    }
    m_read = stampOf(m_log);
    watchPaths();
}

std::optional<LogWatcher::Stamp> LogWatcher::stampOf(const std::filesystem::path& file)
{
    std::error_code error;
    Stamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (!error)
        stamp.modified = std::filesystem::last_write_time(file, error);
    // A missing or unreadable file gives no stamp. Two missing states compare equal, so a log that
    // stays absent is not reported, while one that appears or vanishes is.
    if (error)
        return std::nullopt;
    return stamp;
}

// A replaced file is a new file, which the watcher no longer follows: it is added again.
void LogWatcher::watchPaths()
{
    if (!m_watcher.directories().contains(qtPath(m_log.parent_path())))
        m_watcher.addPath(qtPath(m_log.parent_path()));
    // A log that does not exist yet is not watched. The folder's events lead to compare, which
    // calls this again once the log appears.
    if (!m_watcher.files().contains(qtPath(m_log)) && std::filesystem::exists(m_log))
        m_watcher.addPath(qtPath(m_log));
}

void LogWatcher::compare()
{
    watchPaths();
    if (stampOf(m_log) != m_read)
        emit changedOnDisk();
}

} // namespace zuz
