#pragma once

#include "core/cluster/Spot.h"
#include "core/cluster/SpotMark.h"
#include "core/texts/Language.h"

#include <string>

namespace zuz::cluster {

// A spot as a screen reader says it, the station first, its mark from the log after the
// time: "F5XYZ, FFF-0025, Marais de la Vilaine, 14025.0 kHz, 14 Mhz, 08:49, Nouvelle bande,
// CW up 1". UTF-8.
std::string readable(const Spot& spot, SpotMark mark, Language language);

} // namespace zuz::cluster
