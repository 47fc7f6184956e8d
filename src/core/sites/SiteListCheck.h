#pragma once

#include "core/texts/Language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// Whether a text reads as a site list, as a download must before it replaces the local
// one: a revision line ("Rev ..."), a titles line of at least the eight columns the
// program reads, then site lines of as many columns as the titles, each starting with a
// reference of the award's form, up to the end or the first line whose column 1 is empty
// (where the lookups stop). An error page, random bytes, a revision line alone or a list
// cut in the middle of a line all fail it.
class SiteListCheck {
public:
    static SiteListCheck of(std::string_view content);

    bool isSiteList() const { return !m_fault.has_value(); }
    std::size_t sites() const { return m_sites; }
    // Why it is no site list ("line 7: not a site line"), in `language`.
    std::string fault(Language language) const;

private:
    enum class Fault { NoRevision, NoTitles, BadRow, NoSite };

    std::optional<Fault> m_fault;
    std::size_t m_line = 0;
    std::size_t m_sites = 0;
};

} // namespace zuz
