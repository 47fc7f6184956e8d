#include "sites/SiteNameBatch.h"

namespace zuz {

void SiteNameBatch::want(std::string_view reference)
{
    m_names.try_emplace(std::string(reference));
}

bool SiteNameBatch::lookUp(const SiteList& list)
{
    std::size_t missing = m_names.size();
    if (missing == 0)
        return true;
    // Line 2 (the titles) takes part, as in the single lookup; the first line of a
    // reference wins.
    return list.scan(2, [&](std::string_view line) {
        const auto found = m_names.find(std::string(SiteList::column(line, 1)));
        if (found != m_names.end() && !found->second) {
            found->second = std::string(SiteList::column(line, 3));
            --missing;
        }
        return missing == 0;
    });
}

std::optional<std::string_view> SiteNameBatch::name(std::string_view reference) const
{
    const auto found = m_names.find(std::string(reference));
    if (found == m_names.end() || !found->second)
        return std::nullopt;
    return *found->second;
}

} // namespace zuz
