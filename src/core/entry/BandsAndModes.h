#pragma once

#include <array>
#include <string_view>

namespace zuz {

// The band and mode lists of the entry; the settings store an entry's index in them.
inline constexpr std::array<std::string_view, 12> Liste_Bandes = {
    "1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz",  "18 Mhz",
    "21 Mhz",  "24 Mhz",  "28 Mhz",  "50 Mhz", "144 Mhz", "432 Mhz",
};

inline constexpr std::array<std::string_view, 5> Liste_Modes = {"SSB", "CW", "FM", "PSK", "TTY"};

} // namespace zuz
