#pragma once

#include "core/cluster/Spot.h"
#include "core/cluster/SpotMark.h"

#include <string>
#include <string_view>
#include <vector>

namespace zuz::cluster {

// Which spots the hunter wants to see: award spots only, some bands, some modes, the new
// marks only, the sites of some programmes. An empty list lets every value through; a
// spot whose band or mode is unknown passes only when that list is empty.
struct SpotFilter {
    bool awardOnly = false;
    std::vector<std::string> bands;    // labels of the band list
    std::vector<std::string> modes;    // modes of the entry
    bool newOnly = false;              // new site, new band or new mode
    std::vector<std::string> prefixes; // programme prefixes, in capitals ("FFF", "ONFF")

    bool accepts(const Spot& spot, SpotMark mark) const;

    // The values of a list as the settings keep them, separated by ";" ("14 Mhz;7.0 Mhz").
    static std::vector<std::string> listOf(std::string_view stored);
    static std::string storedList(const std::vector<std::string>& values);
    // The prefixes of what the hunter typed, separated by blanks or commas, in capitals.
    static std::vector<std::string> prefixesOf(std::string_view typed);
};

} // namespace zuz::cluster
