#include "core/cluster/SpotLine.h"

#include "core/cluster/SpotComment.h"
#include "core/common/FixedColumns.h"
#include "core/common/Windows1252.h"
#include "core/radio/RadioBands.h"

#include <algorithm>

namespace zuz::cluster {
namespace {

constexpr std::string_view Opening = "DX de ";
// A callsign with its portable and skimmer marks ("F4ABC/P", "W3LPL-#", "DL1ABC-2").
constexpr std::size_t MaxCallsignLength = 20;
// Kilohertz below a terahertz: the hertz fit in 64 bits with room to spare.
constexpr std::size_t MaxKilohertzDigits = 9;

bool isControl(char c)
{
    return (static_cast<unsigned char>(c) < 0x20) || c == 0x7F;
}

bool isBlank(char c)
{
    return c == ' ' || isControl(c);
}

char capital(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Cuts the next word of `text` off its front.
std::string_view nextWord(std::string_view& text)
{
    text = trimmed(text);
    const auto end = std::find_if(text.begin(), text.end(), isBlank);
    const std::string_view word = text.substr(0, std::size_t(end - text.begin()));
    text.remove_prefix(word.size());
    return word;
}

// The callsign in capitals; nullopt when `word` cannot be one.
std::optional<std::string> callsignOf(std::string_view word, std::string_view marks)
{
    if (word.empty() || word.size() > MaxCallsignLength)
        return std::nullopt;
    std::string callsign;
    for (const char c : word) {
        const char upper = capital(c);
        const bool allowed = columns::isDigit(upper) || (upper >= 'A' && upper <= 'Z') ||
                             marks.find(upper) != std::string_view::npos;
        if (!allowed)
            return std::nullopt;
        callsign += upper;
    }
    return callsign;
}

// Kilohertz with optional decimals, in hertz (decimals beyond the hertz dropped).
std::optional<std::int64_t> hertzOf(std::string_view kilohertz)
{
    const auto point = kilohertz.find('.');
    const std::string_view whole = kilohertz.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : kilohertz.substr(point + 1);
    const auto allDigits = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(), columns::isDigit);
    };
    if (whole.empty() || whole.size() > MaxKilohertzDigits || !allDigits(whole) ||
        !allDigits(decimals))
        return std::nullopt;
    std::int64_t hertz = 0;
    for (const char digit : whole)
        hertz = hertz * 10 + (digit - '0');
    for (std::size_t i = 0; i < 3; ++i)
        hertz = hertz * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    if (hertz <= 0)
        return std::nullopt;
    return hertz;
}

struct UtcTime {
    int hours;
    int minutes;
};

// "HHMMZ" of a real time of day.
std::optional<UtcTime> timeOf(std::string_view word)
{
    if (word.size() != 5 || capital(word[4]) != 'Z' ||
        !std::all_of(word.begin(), word.begin() + 4, columns::isDigit))
        return std::nullopt;
    const UtcTime time{(word[0] - '0') * 10 + (word[1] - '0'),
                       (word[2] - '0') * 10 + (word[3] - '0')};
    if (time.hours > 23 || time.minutes > 59)
        return std::nullopt;
    return time;
}

// The comment in UTF-8, control characters as blanks: clusters pass on what their users
// type, in UTF-8 or in an 8-bit code page.
std::string commentText(std::string_view bytes)
{
    std::string comment(bytes);
    std::replace_if(comment.begin(), comment.end(), isControl, ' ');
    return windows1252::looksLikeUtf8(comment) ? comment : windows1252::toUtf8(comment);
}

} // namespace

std::optional<Spot> parseSpot(std::string_view line)
{
    if (line.size() > MaxSpotLineLength)
        return std::nullopt;
    line = trimmed(line);
    if (line.size() < Opening.size() ||
        !std::equal(Opening.begin(), Opening.end(), line.begin(),
                    [](char a, char b) { return capital(a) == capital(b); }))
        return std::nullopt;
    std::string_view rest = line.substr(Opening.size());
    // The spotter ends at its colon, which a long call may glue to the frequency.
    const auto colon = rest.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto spotter = callsignOf(trimmed(rest.substr(0, colon)), "/-#");
    rest.remove_prefix(colon + 1);
    const auto hertz = hertzOf(nextWord(rest));
    const auto callsign = callsignOf(nextWord(rest), "/");
    if (!spotter || !hertz || !callsign)
        return std::nullopt;

    // The time is the last word of its form; a locator may follow it.
    std::optional<UtcTime> time;
    std::size_t commentEnd = 0;
    for (std::string_view words = rest; !trimmed(words).empty();) {
        const std::string_view word = nextWord(words);
        if (const auto found = timeOf(word)) {
            time = found;
            commentEnd = std::size_t(word.data() - rest.data());
        }
    }
    if (!time)
        return std::nullopt;

    Spot spot;
    spot.hours = time->hours;
    spot.minutes = time->minutes;
    spot.hertz = *hertz;
    spot.band = std::string(radio::bandOfFrequency(*hertz).value_or(""));
    spot.spotter = *spotter;
    spot.callsign = *callsign;
    spot.comment = commentText(trimmed(rest.substr(0, commentEnd)));
    spot.reference = awardReferenceIn(spot.comment).value_or("");
    spot.mode = std::string(spotMode(*hertz, spot.comment).value_or(""));
    return spot;
}

} // namespace zuz::cluster
