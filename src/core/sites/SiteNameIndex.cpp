/*
 * Keeps every reference's name in a map that readIfChanged refills whenever the file's write time
 * or size differs from the last reading. name calls it before each lookup, so one scan serves
 * every lookup until the file changes.
 */
#include "core/sites/SiteNameIndex.h"

#include <system_error>

namespace zuz {

SiteNameIndex::SiteNameIndex(const std::filesystem::path& programDirectory)
    : m_list(programDirectory)
{
}

std::optional<std::string_view> SiteNameIndex::name(std::string_view reference)
{
    readIfChanged();
    const auto found = m_names.find(reference);
    if (found == m_names.end())
        return std::nullopt;
    return found->second;
}

void SiteNameIndex::readIfChanged()
{
    std::error_code error;
    Stamp now{std::filesystem::last_write_time(m_list.path(), error), 0};
    if (!error)
        now.size = std::filesystem::file_size(m_list.path(), error);
    // A file that cannot be stated gives the empty stamp. Since m_read starts as nullopt, a first
    // call with no file still clears the map and scans once; after that nothing is read again
    // until the file appears.
    if (error)
        now = Stamp{};
    if (m_read == now)
        return;
    m_read = now;
    m_names.clear();
    // From line 2, the first line of a reference winning, as in the single lookup.
    m_list.scan(2, [this](std::string_view line) {
        m_names.try_emplace(std::string(SiteList::column(line, 1)), SiteList::column(line, 3));
        // Never stops early, so the whole list is indexed.
        return false;
    });
}

} // namespace zuz
