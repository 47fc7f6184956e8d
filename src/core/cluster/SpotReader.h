#pragma once

#include "core/cluster/Spot.h"
#include "core/sites/SiteNameIndex.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace zuz::cluster {

// The spots of the lines a cluster sends, each award spot with its site's name from the
// site list of the program directory.
class SpotReader {
public:
    explicit SpotReader(const std::filesystem::path& programDirectory)
        : m_sites(programDirectory)
    {
    }

    // The spot of a line; nullopt for a line that is no spot (see parseSpot).
    std::optional<Spot> read(std::string_view line);

private:
    SiteNameIndex m_sites;
};

} // namespace zuz::cluster
