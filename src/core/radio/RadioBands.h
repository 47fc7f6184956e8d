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

} // namespace zuz::radio
