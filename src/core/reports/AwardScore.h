#pragma once

#include "core/texts/Language.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The award score of one ZUZ prefix: how many different sites of it the log holds, and
// how many of them a received QSL card confirms.
class AwardScore {
public:
    // Site numbers run from 1 to this; a line whose number falls outside (no digits
    // read as 0, or more than four digits of value) names no site and is skipped, as is
    // a line whose reference has no "-".
    static constexpr long long HighestSite = 10000;

    struct Counts {
        std::size_t contacted = 0;
        std::size_t confirmed = 0;
    };

    // The site a log line counts for: its reference's prefix (blanks trimmed) and number.
    struct Site {
        std::string prefix;
        long long number = 0;
        auto operator<=>(const Site&) const = default;
    };
    // nullopt for a line that names no site.
    static std::optional<Site> siteOf(std::string_view logLine);
    // True when the line's QSL column holds the received mark.
    static bool confirms(std::string_view logLine);

    // Counts the sites of `prefix`, compared exactly (letter case and blanks count);
    // numbers compare by value, so FFF-25 and FFF-0025 are one site.
    static Counts Calculer_Score(const std::vector<std::string>& logLines, std::string_view prefix);

    // A count as its box shows it: empty for none.
    static std::string countText(std::size_t count);

    // The captions of the two counts for `prefix` (UTF-8): "Site FFF contactés " and
    // "Site FFF confirmés " in French.
    static std::string contactedCaption(Language language, std::string_view prefix);
    static std::string confirmedCaption(Language language, std::string_view prefix);
};

} // namespace zuz
