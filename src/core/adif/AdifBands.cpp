/*
 * Translates band labels between the log and ADIF by a linear search of two constant tables.
 * Export gives one ADIF name per log label; import accepts several texts per label. Both return
 * views into these static tables, which stay valid for the whole run.
 */
#include "core/adif/AdifBands.h"

#include <array>

namespace zuz {
namespace {

// A log band label and an ADIF name of the band.
struct BandName {
    std::string_view logLabel;
    std::string_view adifBand;
};

// Names here are lower case, as they are written to files. logBand compares exactly, so "20m" read
// back gives nullopt.
constexpr std::array<BandName, 12> ExportTable{{
    {"1.8 Mhz", "160m"},
    {"3.5 Mhz", "80m"},
    {"7.0 Mhz", "40m"},
    {"10 Mhz", "30m"},
    {"14 Mhz", "20m"},
    {"18 Mhz", "17m"},
    {"21 Mhz", "15m"},
    {"24 Mhz", "12m"},
    {"28 Mhz", "10m"},
    {"50 Mhz", "6m"},
    {"144 Mhz", "2m"},
    {"432 Mhz", "70cm"},
}};

// Band texts of ADIF files, and the whole megahertz of a frequency, to log labels.
constexpr std::array<BandName, 29> ImportTable{{
    {"1.8 Mhz", "160M"}, {"1.8 Mhz", "1.8"}, {"3.5 Mhz", "80M"}, {"3.5 Mhz", "3.5"},
    {"3.5 Mhz", "3.6"},  {"3.5 Mhz", "3.7"}, {"3.5 Mhz", "3"},   {"7.0 Mhz", "40M"},
    {"7.0 Mhz", "7"},    {"10 Mhz", "30M"},  {"10 Mhz", "10"},   {"14 Mhz", "20M"},
    {"14 Mhz", "14"},    {"18 Mhz", "17M"},  {"18 Mhz", "18M"},  {"18 Mhz", "18"},
    {"21 Mhz", "15M"},   {"21 Mhz", "21"},   {"24 Mhz", "12M"},  {"24 Mhz", "24"},
    {"28 Mhz", "10M"},   {"28 Mhz", "28"},   {"50 Mhz", "6M"},   {"50 Mhz", "50"},
    {"144 Mhz", "2M"},   {"144 Mhz", "144"}, {"144 Mhz", "145"}, {"432 Mhz", "70CM"},
    {"432 Mhz", "432"},
}};

} // namespace

std::string_view AdifBands::adifBand(std::string_view logLabel)
{
    for (const BandName& band : ExportTable) {
        if (band.logLabel == logLabel)
            return band.adifBand;
    }
    // An empty view for an unknown label, so a caller writing it emits a zero-length band value.
    return {};
}

std::optional<std::string_view> AdifBands::logBand(std::string_view bandText)
{
    // The first match wins. "3.5 Mhz" is reached from "80M", "3", "3.5", "3.6" or "3.7".
    for (const BandName& band : ImportTable) {
        if (band.adifBand == bandText)
            return band.logLabel;
    }
    return std::nullopt;
}

} // namespace zuz
