#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zuz::cluster {

// An entry of the cluster window's band list and the code its page is named by.
struct Band {
    std::string_view label;
    std::string_view code;
};

inline constexpr std::array<Band, 14> Bands = {{
    {"All HF", "HF"},
    {"1.8 Mhz", "1.8"},
    {"3.5 Mhz", "3.5"},
    {"7.0 Mhz", "7"},
    {"10 Mhz", "10"},
    {"14 Mhz", "14"},
    {"18 Mhz", "18"},
    {"21 Mhz", "21"},
    {"24 Mhz", "24"},
    {"28 Mhz", "28"},
    {"50 Mhz", "50"},
    {"144 Mhz", "144"},
    {"432 Mhz", "430"},
    {"All VHF", "VHF"},
}};

// The path of the spots page of the band at `index` in Bands; an index outside the list
// (typed text that is no entry) has no code: "/dxc/top_50_" directly followed by
// "_MHz.html".
std::string path(int index);

} // namespace zuz::cluster
