/*
 * Collects the wanted references first (want), fills all their names in one scan (lookUp), then
 * answers by handle (name). A handle is an index into m_names, so it stays valid as more
 * references are added.
 */
#include "core/sites/SiteNameBatch.h"

#include "core/common/Windows1252.h"

namespace zuz {

SiteNameBatch::Handle SiteNameBatch::want(std::string_view reference)
{
    // A reference wanted twice gets the same handle, so the count of missing names covers distinct
    // references only.
    if (const auto found = m_handles.find(reference); found != m_handles.end())
        return found->second;
    m_handles.emplace(reference, m_names.size());
    m_names.emplace_back();
    return m_names.size() - 1;
}

FileResult<void> SiteNameBatch::lookUp(const SiteList& list)
{
    std::size_t missing = m_names.size();
    if (missing == 0)
        return {};
    // Line 2 (the titles) takes part, as in the single lookup; the first line of a
    // reference wins.
    return list.scan(2, [&](std::string_view line) {
        const auto found = m_handles.find(SiteList::column(line, 1));
        // Skipping a slot already filled keeps the name from the first line of each reference.
        if (found != m_handles.end() && !m_names[found->second]) {
            m_names[found->second] = windows1252::toUpper(SiteList::column(line, 3));
            --missing;
        }
        // Ends the scan as soon as every wanted name is found.
        return missing == 0;
    });
}

std::optional<std::string_view> SiteNameBatch::name(Handle reference) const
{
    // at() throws std::out_of_range for a handle that want did not give.
    const auto& found = m_names.at(reference);
    if (!found)
        return std::nullopt;
    return *found;
}

} // namespace zuz
