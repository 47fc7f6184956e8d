#include "core/cluster/SpotAlerts.h"

#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <iterator>

namespace zuz::cluster {

bool SpotAlerts::chosen(SpotMark mark, const Choice& choice)
{
    switch (mark) {
    case SpotMark::NewSite:
        return choice.newSite;
    case SpotMark::NewBand:
        return choice.newBand;
    case SpotMark::NewMode:
        return choice.newMode;
    case SpotMark::None:
    case SpotMark::Worked:
        return false;
    }
    return false;
}

bool SpotAlerts::take(const Spot& spot, SpotMark mark, const Choice& choice, long long now,
                      long long ageSeconds)
{
    if (!chosen(mark, choice))
        return false;
    forgetOlderThan(ageSeconds, now);
    const auto [told, first] = m_told.try_emplace(spot.reference + '\t' + spot.band, now);
    return first;
}

// What is older than the age may be told again, and a long session keeps no more than
// the sites of one age in memory.
void SpotAlerts::forgetOlderThan(long long ageSeconds, long long now)
{
    for (auto it = m_told.begin(); it != m_told.end();)
        it = now - it->second > ageSeconds ? m_told.erase(it) : std::next(it);
}

SpotAlerts::Text SpotAlerts::textOf(const Spot& spot, SpotMark mark, Language language)
{
    const std::string_view about = spot.siteName.empty() ? spot.comment : spot.siteName;
    // A frequency outside the band list has no band to name.
    std::string body = spot.band.empty()
                           ? fill(text(TextId::SpotAlertBodyWithoutBand, language),
                                  {spot.callsign, spot.kilohertz(), about})
                           : fill(text(TextId::SpotAlertBody, language),
                                  {spot.callsign, spot.kilohertz(), spot.band, about});
    return {
        fill(text(TextId::SpotAlertTitle, language), {markText(mark, language), spot.reference}),
        std::move(body)};
}

} // namespace zuz::cluster
