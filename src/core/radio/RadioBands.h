#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zuz::radio {

// The band label of `Liste_Bandes` whose amateur allocation holds a frequency in hertz, by
// the edges ADIF gives each band (the widest of the three regions); nullopt outside them.
std::optional<std::string_view> bandOfFrequency(std::int64_t hertz);

// The entry's mode for a mode name a radio or a spot gives ("USB" -> "SSB", "CWR" -> "CW",
// "RTTY" -> "TTY"); nullopt for a mode the entry does not follow (AM, data modes...).
std::optional<std::string_view> entryModeOf(std::string_view radioMode);

// The mode a radio is set to for an entry mode at a frequency: SSB is the lower sideband
// below 10 MHz and the upper one above, as amateurs use them; TTY is RTTY; empty for an
// empty or unknown mode (the radio keeps its own).
std::string_view radioModeOf(std::string_view entryMode, std::int64_t hertz);

} // namespace zuz::radio
