/*
 * Takes an exclusive flock on "<log>.lock", retrying a non-blocking attempt every 10 ms until the
 * patience runs out. The descriptor belongs to a LogLock that can only be moved, so one object
 * closes it and so releases the lock.
 */
#include "core/log/LogLock.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zuz {

std::filesystem::path LogLock::lockPath(const std::filesystem::path& logPath)
{
    std::filesystem::path path = logPath;
    path += ".lock";
    return path;
}

LogLock::Attempt LogLock::acquire(const std::filesystem::path& logPath,
                                  std::chrono::milliseconds patience)
{
    const std::filesystem::path path = lockPath(logPath);
    // O_CREAT makes the lock file on first use. O_CLOEXEC keeps the descriptor out of started
    // child programs, so a child cannot keep the lock alive.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return {std::nullopt, FileError::fromErrno(errno, FileError::Cause::Unwritable, path)};
    constexpr std::chrono::milliseconds Step{10};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Interruption and contention are retried; any other flock error gives up at once. Both
        // give up with an empty attempt, which callers read as Busy. Example: a patience of 2000
        // ms allows about 200 tries.
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            ::close(descriptor);
            return {};
        }
        std::this_thread::sleep_for(Step);
    }
    return {LogLock(descriptor), std::nullopt};
}

LogLock::LogLock(LogLock&& other) noexcept
    : m_descriptor(other.m_descriptor)
{
    // -1 leaves the moved-from object's destructor nothing to close.
    other.m_descriptor = -1;
}

LogLock::~LogLock()
{
    // Closing the only descriptor of the lock file releases the lock.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace zuz
