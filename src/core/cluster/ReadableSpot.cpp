/*
 * Joins the parts of a spot into one comma-separated line for a screen reader, in a fixed order.
 */
#include "core/cluster/ReadableSpot.h"

#include <initializer_list>
#include <string_view>

namespace zuz::cluster {

std::string readable(const Spot& spot, SpotMark mark, Language language)
{
    std::string text;
    const std::string kilohertz = spot.kilohertz() + " kHz";
    const std::string time = spot.utcTime();
    for (const std::string_view part : std::initializer_list<std::string_view>{
             spot.callsign, spot.reference, spot.siteName, kilohertz, spot.band, time,
             markText(mark, language), spot.comment}) {
        // Empty parts are skipped, so no doubled commas appear: a spot with no reference, no site
        // name, no band or the None mark. The frequency and the time are never empty.
        if (part.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += part;
    }
    return text;
}

} // namespace zuz::cluster
