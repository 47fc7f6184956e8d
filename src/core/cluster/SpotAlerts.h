#pragma once

#include "core/cluster/Spot.h"
#include "core/cluster/SpotMark.h"
#include "core/texts/Language.h"

#include <string>
#include <unordered_map>

namespace zuz::cluster {

// Which spots deserve an alert: a new site, and by the hunter's choice a new band or a new
// mode; never twice for the same site and band within the age of a spot, however often it
// is spotted again. Times are seconds of the program's clock.
class SpotAlerts {
public:
    struct Choice {
        bool newSite = true;
        bool newBand = false;
        bool newMode = false;
    };

    // What a desktop notification says of a spot: what is new and where, then who, on
    // which frequency and band, and the site's name (or the spot's comment).
    struct Text {
        std::string title;
        std::string body;
    };

    // True when `spot`, marked `mark`, is to be told now; it is then remembered.
    bool take(const Spot& spot, SpotMark mark, const Choice& choice, long long now,
              long long ageSeconds);

    static Text textOf(const Spot& spot, SpotMark mark, Language language);

private:
    static bool chosen(SpotMark mark, const Choice& choice);
    void forgetOlderThan(long long ageSeconds, long long now);

    // The time of the last alert of each site and band.
    std::unordered_map<std::string, long long> m_told;
};

} // namespace zuz::cluster
