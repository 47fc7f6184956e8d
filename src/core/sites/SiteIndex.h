#pragma once

#include "core/sites/SiteList.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuz {

// The site list held in memory for the entry's help while a reference is typed: the
// prefixes of its references and the name of each reference, from one reading of the
// file. The look-up at Enter still reads the file, as the entry's rules say.
class SiteIndex {
public:
    SiteIndex() = default;
    // Reads `list`; a missing or unreadable list gives an empty index.
    explicit SiteIndex(const SiteList& list);

    // The names are views into the index's own copy of the file: a copy would point into
    // the original's. A move keeps the copy where it is.
    SiteIndex(const SiteIndex&) = delete;
    SiteIndex& operator=(const SiteIndex&) = delete;
    SiteIndex(SiteIndex&&) = default;
    SiteIndex& operator=(SiteIndex&&) = default;

    // What Nom_Site_Par_Reference gives: column 3 of the first line, from line 2 on, whose
    // column 1 is exactly `reference`.
    std::optional<std::string_view> name(std::string_view reference) const;

    // The prefixes of the sites' references (column 1 before its "-"), each once, in byte
    // order.
    const std::vector<std::string>& prefixes() const { return m_prefixes; }

    std::size_t size() const { return m_names.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::string m_content;
    std::unordered_map<std::string_view, std::string_view, Hash, std::equal_to<>> m_names;
    std::vector<std::string> m_prefixes;
};

} // namespace zuz
