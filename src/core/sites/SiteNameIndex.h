#pragma once

#include "core/sites/SiteList.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zuz {

// The site names of the whole site list from one reading, for a stream of lookups (the
// spots of a cluster) that a scan of the multi-megabyte list per lookup could not follow.
// The list is read again when its file changes on disk, so a new download counts at the
// next lookup. Each name is the one Nom_Site_Par_Reference gives, as written in the list.
class SiteNameIndex {
public:
    explicit SiteNameIndex(const std::filesystem::path& programDirectory);

    // The name of `reference` (matched exactly, as the list is); nullopt when the list does
    // not hold it or cannot be read. Valid until the next call.
    std::optional<std::string_view> name(std::string_view reference);

private:
    struct Stamp {
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    // Looked up with views, without a string for each.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    void readIfChanged();

    SiteList m_list;
    std::optional<Stamp> m_read; // the file as last read; none before the first reading
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_names;
};

} // namespace zuz
