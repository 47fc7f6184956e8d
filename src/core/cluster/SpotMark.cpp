/*
 * Derives an award spot's mark from the log and names each mark, as a fixed word for scripts or as
 * window text in a language.
 */
#include "core/cluster/SpotMark.h"

#include "core/log/WorkedBefore.h"
#include "core/texts/Texts.h"

namespace zuz::cluster {

SpotMark markOf(const Spot& spot, const WorkedBefore& log)
{
    if (!spot.isAwardSpot())
        return SpotMark::None;
    // The log's answer maps one to one onto the marks: never worked, other bands, this band only,
    // band and mode.
    switch (log.workedAt(spot.reference, spot.band, spot.mode)) {
    case WorkedBefore::Worked::Never:
        return SpotMark::NewSite;
    case WorkedBefore::Worked::OtherBands:
        return SpotMark::NewBand;
    case WorkedBefore::Worked::ThisBand:
        return SpotMark::NewMode;
    case WorkedBefore::Worked::BandAndMode:
        return SpotMark::Worked;
    }
    // Reached only for a value outside the enumerators, as in the two functions below; each then
    // gives none.
    return SpotMark::None;
}

std::string_view markWord(SpotMark mark)
{
    switch (mark) {
    case SpotMark::None:
        return {};
    case SpotMark::NewSite:
        return "new-site";
    case SpotMark::NewBand:
        return "new-band";
    case SpotMark::NewMode:
        return "new-mode";
    case SpotMark::Worked:
        return "worked";
    }
    return {};
}

std::string_view markText(SpotMark mark, Language language)
{
    switch (mark) {
    case SpotMark::None:
        return {};
    case SpotMark::NewSite:
        return text(TextId::SpotMarkNewSite, language);
    case SpotMark::NewBand:
        return text(TextId::SpotMarkNewBand, language);
    case SpotMark::NewMode:
        return text(TextId::SpotMarkNewMode, language);
    case SpotMark::Worked:
        return text(TextId::SpotMarkWorked, language);
    }
    return {};
}

} // namespace zuz::cluster
