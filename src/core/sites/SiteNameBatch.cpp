#include "sites/SiteNameBatch.h"

namespace zuz {

SiteNameBatch::Handle SiteNameBatch::want(std::string_view reference)
{
    const auto [entry, added] = m_handles.try_emplace(std::string(reference), m_names.size());
    if (added)
        m_names.emplace_back();
    return entry->second;
}

bool SiteNameBatch::lookUp(const SiteList& list)
{
    std::size_t missing = m_names.size();
    if (missing == 0)
        return true;
    // Line 2 (the titles) takes part, as in the single lookup; the first line of a
    // reference wins.
    return list.scan(2, [&](std::string_view line) {
        const auto found = m_handles.find(std::string(SiteList::column(line, 1)));
        if (found != m_handles.end() && !m_names[found->second]) {
            m_names[found->second] = std::string(SiteList::column(line, 3));
            --missing;
        }
        return missing == 0;
    });
}

std::optional<std::string_view> SiteNameBatch::name(Handle reference) const
{
    const auto& found = m_names.at(reference);
    if (!found)
        return std::nullopt;
    return *found;
}

} // namespace zuz
