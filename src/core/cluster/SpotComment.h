#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the comment of a spot tells beyond the callsign: the award site and the mode.
namespace zuz::cluster {

// The first award reference of the comment ("FFF-0025", "ifff-25" read as "IFFF-0025"): a
// programme prefix ending in "FF", "-", one to four digits, standing apart from the letters
// and digits around it; its number padded to four digits. nullopt when there is none.
std::optional<std::string> awardReferenceIn(std::string_view comment);

// The entry's mode of a spot: the first mode word of the comment decides ("CW", "USB",
// "PSK31"; a mode the entry does not hold, such as "FT8", gives none); without one, only
// the CW segments at the foot of each band make the mode clear.
std::optional<std::string_view> spotMode(std::int64_t hertz, std::string_view comment);

} // namespace zuz::cluster
