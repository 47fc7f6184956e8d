#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <optional>

namespace zuz {

// Tells when a station's log has changed on disk since the window last read it, whoever
// changed it: qor_zuz_cli, a second window, or this window itself (which has read it again
// by then, so nothing is told). The folder is watched for the rename that replaces the log
// at each rewrite, the file for an append. Events come in bursts; the log is compared once
// a burst is over.
class LogWatcher final : public QObject {
    Q_OBJECT

public:
    explicit LogWatcher(QObject* parent = nullptr);

    // Watches `log` from now on and takes its present state as the one read: call it just
    // before the log is read.
    void watch(const std::filesystem::path& log);

signals:
    void changedOnDisk();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stampOf(const std::filesystem::path& file);
    void watchPaths();
    void compare();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::filesystem::path m_log;
    std::optional<Stamp> m_read;
};

} // namespace zuz
