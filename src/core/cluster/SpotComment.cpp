#include "core/cluster/SpotComment.h"

#include "core/common/FixedColumns.h"
#include "core/log/Reference.h"
#include "core/radio/RadioBands.h"

#include <algorithm>
#include <array>

namespace zuz::cluster {
namespace {

constexpr std::int64_t kHz = 1000;

// The foot of each band kept for CW by the IARU band plans; above it, phone and data
// modes share the band and only the comment can tell the mode.
struct Segment {
    std::int64_t lowest;
    std::int64_t beyond; // first frequency above the segment
};

constexpr std::array<Segment, 12> CwSegments{{
    {1'810 * kHz, 1'838 * kHz},
    {3'500 * kHz, 3'570 * kHz},
    {7'000 * kHz, 7'040 * kHz},
    {10'100 * kHz, 10'130 * kHz},
    {14'000 * kHz, 14'070 * kHz},
    {18'068 * kHz, 18'095 * kHz},
    {21'000 * kHz, 21'070 * kHz},
    {24'890 * kHz, 24'915 * kHz},
    {28'000 * kHz, 28'070 * kHz},
    {50'000 * kHz, 50'100 * kHz},
    {144'000 * kHz, 144'100 * kHz},
    {432'000 * kHz, 432'100 * kHz},
}};

// PSK has no radio mode of its own, so the radio's names do not cover it.
constexpr std::array<std::string_view, 5> PskWords{"PSK", "PSK31", "PSK63", "BPSK", "BPSK31"};

// Modes a spot names that the entry does not hold: the spot then gives no mode, whatever
// its frequency.
constexpr std::array<std::string_view, 10> OtherModeWords{"FT8", "FT4", "JT65", "JT9",  "MSK144",
                                                          "Q65", "JS8", "SSTV", "DIGI", "WSPR"};

bool isCapitalOrDigit(char c)
{
    return columns::isDigit(c) || (c >= 'A' && c <= 'Z');
}

std::string capitals(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return upper;
}

bool isOneOf(std::string_view word, const auto& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The entry mode a word names: a mode, no mode (a mode the entry lacks), or nothing
// said (an ordinary word).
enum class Said { Nothing, Mode, OtherMode };

Said modeOfWord(std::string_view word, std::optional<std::string_view>& mode)
{
    if (const auto named = radio::entryModeOf(word)) {
        mode = named;
        return Said::Mode;
    }
    if (isOneOf(word, PskWords)) {
        mode = "PSK";
        return Said::Mode;
    }
    return isOneOf(word, OtherModeWords) ? Said::OtherMode : Said::Nothing;
}

} // namespace

std::optional<std::string> awardReferenceIn(std::string_view comment)
{
    const std::string upper = capitals(comment);
    for (std::size_t dash = upper.find('-'); dash != std::string::npos;
         dash = upper.find('-', dash + 1)) {
        std::size_t first = dash;
        while (first > 0 && isCapitalOrDigit(upper[first - 1]))
            --first;
        std::size_t end = dash + 1;
        while (end < upper.size() && columns::isDigit(upper[end]))
            ++end;
        if (end < upper.size() && isCapitalOrDigit(upper[end]))
            continue;
        const std::string_view candidate = std::string_view(upper).substr(first, end - first);
        if (Reference::isAwardReference(candidate))
            return Reference::NormaliseReference(candidate);
    }
    return std::nullopt;
}

std::optional<std::string_view> spotMode(std::int64_t hertz, std::string_view comment)
{
    const std::string upper = capitals(comment);
    std::size_t start = 0;
    while (start < upper.size()) {
        std::size_t end = start;
        while (end < upper.size() && isCapitalOrDigit(upper[end]))
            ++end;
        std::optional<std::string_view> mode;
        if (const Said said = modeOfWord(std::string_view(upper).substr(start, end - start), mode);
            said != Said::Nothing)
            return mode;
        start = end + 1;
    }
    const bool inCwSegment = std::any_of(CwSegments.begin(), CwSegments.end(), [&](const auto& s) {
        return hertz >= s.lowest && hertz < s.beyond;
    });
    return inCwSegment ? std::optional<std::string_view>("CW") : std::nullopt;
}

} // namespace zuz::cluster
