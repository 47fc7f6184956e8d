/*
 * Parses a cluster line. For an award spot whose reference the site index names, it adds the
 * site's name, converted from Windows-1252 to UTF-8.
 */
#include "core/cluster/SpotReader.h"

#include "core/cluster/SpotLine.h"
#include "core/common/Windows1252.h"

namespace zuz::cluster {

std::optional<Spot> SpotReader::read(std::string_view line)
{
    auto spot = parseSpot(line);
    if (spot && spot->isAwardSpot()) {
        if (const auto name = m_sites.name(spot->reference))
            spot->siteName = windows1252::toUtf8(*name);
    }
    return spot;
}

} // namespace zuz::cluster
