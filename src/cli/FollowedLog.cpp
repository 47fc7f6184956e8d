/*
 * Keeps the WorkedBefore index in step with the station's log file, rebuilding it only when the
 * file's modification time differs from the one last read.
 */
#include "cli/FollowedLog.h"

#include <system_error>

namespace zuz {

std::optional<FileError> FollowedLog::refresh()
{
    std::error_code error;
    const auto changedAt = std::filesystem::last_write_time(m_file.path(), error);
    if (error) {
        // Gone, or never made: nothing worked.
        if (m_readAt)
            m_index.rebuild(LogLines());
        m_readAt.reset();
        return std::nullopt;
    }
    if (m_readAt == changedAt)
        return std::nullopt;
    auto lines = m_file.readLogLines();
    if (!lines)
        return lines.error();
    m_index.rebuild(*lines);
    // Set only after a successful rebuild, so an unchanged time means the index matches the file.
    m_readAt = changedAt;
    return std::nullopt;
}

} // namespace zuz
