#pragma once

#include "core/cluster/Spot.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zuz::cluster {

// The longest line read as a spot; clusters write about 80 characters, a few more with a
// locator after the time.
inline constexpr std::size_t MaxSpotLineLength = 256;

// The spot of a cluster line "DX de SPOTTER:  14025.0  CALL  comment  1234Z", the
// frequency in kHz (decimals allowed), the time "HHMMZ" after the comment, anything after
// it (a locator) ignored; nullopt for any other line, and for a malformed or overlong one.
// The comment gives the award reference and the mode; the site name is left empty.
std::optional<Spot> parseSpot(std::string_view line);

} // namespace zuz::cluster
