#pragma once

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

    // Waits up to `patience` for the log of `logPath`; nullopt while another holder keeps
    // it. Where no lock file can be made (a folder that cannot be written), the hold is
    // empty: the change that follows fails on its own and says so.
    static std::optional<LogLock> acquire(const std::filesystem::path& logPath,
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

} // namespace zuz
