/*
 * Applies the hunter's spot filter and converts its lists to and from the ';'-separated form the
 * settings keep. accepts first checks the award-only and prefix conditions, then the new-mark
 * condition, then band and mode. An empty list never restricts.
 */
#include "core/cluster/SpotFilter.h"

#include "core/log/Reference.h"

#include <algorithm>

namespace zuz::cluster {
namespace {

bool allows(const std::vector<std::string>& chosen, std::string_view value)
{
    // An empty choice lets anything through, including a spot with an empty band or mode.
    return chosen.empty() || std::find(chosen.begin(), chosen.end(), value) != chosen.end();
}

// The pieces of `text` between any of `separators`, empty ones left out.
std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The <= lets the piece after the last separator be taken. "a;;b" gives "a" and "b", with the
    // empty middle piece left out.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace

bool SpotFilter::accepts(const Spot& spot, SpotMark mark) const
{
    // A prefix list implies award spots only, since a spot without a reference has no prefix to
    // match.
    if ((awardOnly || !prefixes.empty()) && !spot.isAwardSpot())
        return false;
    if (newOnly && !isNew(mark))
        return false;
    if (!prefixes.empty() && !allows(prefixes, Reference::split(spot.reference).prefix))
        return false;
    return allows(bands, spot.band) && allows(modes, spot.mode);
}

std::vector<std::string> SpotFilter::listOf(std::string_view stored)
{
    return split(stored, ";");
}

std::string SpotFilter::storedList(const std::vector<std::string>& values)
{
    std::string stored;
    for (const std::string& value : values)
        stored += (stored.empty() ? "" : ";") + value;
    return stored;
}

std::vector<std::string> SpotFilter::prefixesOf(std::string_view typed)
{
    std::vector<std::string> prefixes = split(typed, " ,;\t");
    for (std::string& prefix : prefixes)
        std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return prefixes;
}

} // namespace zuz::cluster
