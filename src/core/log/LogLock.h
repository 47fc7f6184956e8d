#pragma once

#include "core/common/FileError.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace zuz {

// One program's hold on one station's log for a whole read-change-write cycle, so that the
// window and qor_zuz_cli, or two scripts, never write over each other's change.
//
// It is a kernel lock (flock) on a file kept empty beside the log, "<log>.lock": the kernel
// ends it with the program that holds it, even a killed one, so no lock outlives its
// holder and none is ever stale. The log itself cannot carry the lock: every change
// replaces it by a rename.
class LogLock {
public:
    // How long a writer waits for another to finish before it gives up.
    static constexpr std::chrono::milliseconds DefaultPatience{2000};

    struct Attempt;

    // Waits up to `patience` for the log of `logPath`. Where the lock file cannot be opened
    // (another user's, a folder in its place, a folder that cannot be written) there is no
    // lock and the attempt says why: a change without the lock could undo another
    // program's, so none is made.
    static Attempt acquire(const std::filesystem::path& logPath,
                           std::chrono::milliseconds patience = DefaultPatience);

    static std::filesystem::path lockPath(const std::filesystem::path& logPath);

    LogLock(LogLock&& other) noexcept;
    LogLock& operator=(LogLock&&) = delete;
    LogLock(const LogLock&) = delete;
    LogLock& operator=(const LogLock&) = delete;
    ~LogLock();

private:
    explicit LogLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    int m_descriptor = -1;
};

// The lock, or why there is none: the lock file's failure, or neither while another
// holder keeps the log.
struct LogLock::Attempt {
    std::optional<LogLock> lock;
    std::optional<FileError> failure;

    explicit operator bool() const { return lock.has_value(); }
};

} // namespace zuz
