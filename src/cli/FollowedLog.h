#pragma once

#include "core/log/LogFile.h"
#include "core/log/WorkedBefore.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zuz {

// The station's log indexed for the marks of spots, read again when its file changes, so
// that a contact saved in the window meanwhile turns its spots to worked. A missing log is
// an empty one: a new station has worked nothing yet.
class FollowedLog {
public:
    explicit FollowedLog(LogFile file)
        : m_file(std::move(file))
    {
    }

    // Reads the log again when its file changed since the last read; the error when it
    // exists but cannot be read.
    std::optional<FileError> refresh();
    const WorkedBefore& index() const { return m_index; }

private:
    LogFile m_file;
    WorkedBefore m_index;
    // The file's time at the last read; nullopt before the first and while it is missing.
    std::optional<std::filesystem::file_time_type> m_readAt;
};

} // namespace zuz
