#pragma once

#include <optional>
#include <string_view>

namespace zuz {

// The bands of the log ("14 Mhz") against the names ADIF gives them ("20m").
class AdifBands {
public:
    // The ADIF band of a log band label, compared exactly; empty for a label not in the
    // table.
    static std::string_view adifBand(std::string_view logLabel);

    // The log band label of an ADIF band name in capitals ("20M") or of a frequency's whole
    // megahertz ("14"); nullopt for any other text.
    static std::optional<std::string_view> logBand(std::string_view bandText);
};

} // namespace zuz
