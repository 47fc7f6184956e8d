#pragma once

#include "core/texts/Texts.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The search of the main list's lines by the other station's callsign (any part of it),
// by the whole reference as the list shows it, or by the whole band label.
class QsoSearch {
public:
    enum class Criterion { Callsign = 1, Reference = 2, Band = 3 };

    // The bands offered (the 432 MHz band of the entry is not among them).
    static constexpr std::array<std::string_view, 11> Bands{
        "1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz", "18 Mhz",
        "21 Mhz",  "24 Mhz",  "28 Mhz",  "50 Mhz", "144 Mhz"};

    static constexpr std::size_t MaxCallsign = 12;
    static constexpr std::size_t MaxReference = 10;

    // The refusal of Enter in the field of `criterion` holding `typed` (8-bit), if any:
    // too long first, then empty.
    static std::optional<TextId> checkOnEnter(Criterion criterion, std::string_view typed);

    // The message that ends a search whose wanted text is empty, if it is.
    static std::optional<TextId> emptyRefusal(Criterion criterion, std::string_view wanted);

    // Whether a list line matches: its trimmed callsign contains the wanted text, or its
    // trimmed band equals it trimmed, letter case ignored in both; or its trimmed reference
    // equals it in capitals.
    static bool matches(std::string_view listLine, Criterion criterion, std::string_view wanted);

    // Rechercher_QSO: the rows (0-based, in list order) of the lines that match.
    static std::vector<std::size_t>
    Rechercher_QSO(std::size_t rows, const std::function<std::string(std::size_t row)>& listLine,
                   Criterion criterion, std::string_view wanted);

    // The index in Bands of a band label (trimmed, letter case ignored), -1 for none.
    static int bandIndex(std::string_view band);
};

} // namespace zuz
