/*
 * Maps frequencies to band labels and translates mode names between what a radio reports and what
 * the entry uses. bandOfFrequency and entryModeOf search their constant tables in order and take
 * the first match; radioModeOf applies fixed rules instead and does not consult the mode table.
 */
#include "core/radio/RadioBands.h"

#include <array>

namespace zuz::radio {
namespace {

struct BandEdges {
    std::int64_t lowest;
    std::int64_t highest;
    std::string_view label;
};

constexpr std::int64_t kHz = 1000;

// Each band's edges are inclusive at both ends, and no two bands overlap, so the first match is
// the only one: 14'350'000 Hz gives "14 Mhz", while 14'350'001 gives nullopt.
constexpr std::array<BandEdges, 12> Bands{{
    {1'800 * kHz, 2'000 * kHz, "1.8 Mhz"},
    {3'500 * kHz, 4'000 * kHz, "3.5 Mhz"},
    {7'000 * kHz, 7'300 * kHz, "7.0 Mhz"},
    {10'100 * kHz, 10'150 * kHz, "10 Mhz"},
    {14'000 * kHz, 14'350 * kHz, "14 Mhz"},
    {18'068 * kHz, 18'168 * kHz, "18 Mhz"},
    {21'000 * kHz, 21'450 * kHz, "21 Mhz"},
    {24'890 * kHz, 24'990 * kHz, "24 Mhz"},
    {28'000 * kHz, 29'700 * kHz, "28 Mhz"},
    {50'000 * kHz, 54'000 * kHz, "50 Mhz"},
    {144'000 * kHz, 148'000 * kHz, "144 Mhz"},
    {420'000 * kHz, 450'000 * kHz, "432 Mhz"},
}};

struct ModeName {
    std::string_view radio;
    std::string_view entry;
};

constexpr std::array<ModeName, 8> Modes{{
    {"USB", "SSB"},
    {"LSB", "SSB"},
    {"SSB", "SSB"},
    {"CW", "CW"},
    {"CWR", "CW"},
    {"FM", "FM"},
    {"RTTY", "TTY"},
    {"RTTYR", "TTY"},
}};

} // namespace

std::optional<std::string_view> bandOfFrequency(std::int64_t hertz)
{
    for (const BandEdges& band : Bands) {
        if (hertz >= band.lowest && hertz <= band.highest)
            return band.label;
    }
    return std::nullopt;
}

std::string_view radioModeOf(std::string_view entryMode, std::int64_t hertz)
{
    // 7'074'000 Hz is below this limit and gives "LSB"; exactly 10'000'000 Hz is not below it and
    // gives "USB".
    constexpr std::int64_t LowerSidebandBelow = 10'000 * kHz;
    if (entryMode == "SSB")
        return hertz < LowerSidebandBelow ? "LSB" : "USB";
    if (entryMode == "TTY")
        return "RTTY";
    if (entryMode == "CW" || entryMode == "FM")
        return entryMode;
    return {};
}

std::optional<std::string_view> entryModeOf(std::string_view radioMode)
{
    for (const ModeName& mode : Modes) {
        if (mode.radio == radioMode)
            return mode.entry;
    }
    return std::nullopt;
}

} // namespace zuz::radio
