#pragma once

#include "core/log/WorkedBefore.h"
#include "core/texts/Language.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The texts of the worked-before panel, UTF-8: a title per station or site with the number
// of earlier contacts, one line per contact in aligned columns, and the bands and modes a
// site was worked on.
class WorkedBeforeText {
public:
    // "F5XYZ  2 QSO", or the callsign (or reference) and "never worked" in `language`;
    // `subject` in the log's code page.
    static std::string title(std::string_view subject, std::size_t contacts, Language language);

    // A contact of a station: date, reference, band, mode, and the callsign as logged when
    // it is not `typed` (the station worked under another form, such as "/P").
    static std::string stationLine(const EarlierContact& contact, std::string_view typed);

    // A contact with a site: date, callsign, band, mode.
    static std::string siteLine(const EarlierContact& contact);

    // "Bands and modes: 7.0 Mhz (CW, SSB), 14 Mhz (SSB)" in `language`; empty for none.
    static std::string bandsAndModes(const std::vector<WorkedBand>& bands, Language language);
};

} // namespace zuz
