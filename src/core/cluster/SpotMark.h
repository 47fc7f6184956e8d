#pragma once

#include "core/cluster/Spot.h"
#include "core/texts/Language.h"

#include <string_view>

namespace zuz {
class WorkedBefore;
}

namespace zuz::cluster {

// What an award spot means to the hunter, from the log: a site never contacted, a site
// contacted but not on the spot's band, on that band but not in the spot's mode, or
// already in the log on that band and in that mode. A spot of no award site has none.
enum class SpotMark { None, NewSite, NewBand, NewMode, Worked };

// The mark of `spot` against the log's index; a spot whose mode is unclear is worked once
// its site is in the log on its band.
SpotMark markOf(const Spot& spot, const WorkedBefore& log);

// One of the three marks a hunter is after.
inline bool isNew(SpotMark mark)
{
    return mark == SpotMark::NewSite || mark == SpotMark::NewBand || mark == SpotMark::NewMode;
}

// The fixed word of a mark for scripts, the same in every language: "new-site",
// "new-band", "new-mode", "worked", or empty for none.
std::string_view markWord(SpotMark mark);

// The mark as the windows show it, in `language`; empty for none.
std::string_view markText(SpotMark mark, Language language);

} // namespace zuz::cluster
