#include "core/sites/SiteIndex.h"

#include "core/common/TextFile.h"

#include <algorithm>

namespace zuz {

SiteIndex::SiteIndex(const SiteList& list)
{
    auto content = textfile::readAll(list.path(), SiteList::MaxBytes);
    if (!content)
        return;
    m_content = std::move(*content);
    // The titles line takes part in the name look-up, as in Nom_Site_Par_Reference; the
    // prefixes are the sites' only.
    int number = 2;
    SiteList::scan(m_content, number, [this, &number](std::string_view line) {
        const std::string_view reference = SiteList::column(line, 1);
        m_names.try_emplace(reference, SiteList::column(line, 3));
        const auto dash = reference.find('-');
        if (number++ == 2 || dash == std::string_view::npos || dash == 0)
            return false;
        // The list comes in reference order: a prefix mostly repeats the one before.
        const std::string_view prefix = reference.substr(0, dash);
        if (m_prefixes.empty() || m_prefixes.back() != prefix)
            m_prefixes.emplace_back(prefix);
        return false;
    });
    std::sort(m_prefixes.begin(), m_prefixes.end());
    m_prefixes.erase(std::unique(m_prefixes.begin(), m_prefixes.end()), m_prefixes.end());
}

std::optional<std::string_view> SiteIndex::name(std::string_view reference) const
{
    const auto found = m_names.find(reference);
    if (found == m_names.end())
        return std::nullopt;
    return found->second;
}

} // namespace zuz
