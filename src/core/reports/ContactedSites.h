#pragma once

#include "core/log/QsoRecord.h"
#include "core/reports/SortedListOrder.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The contacted-sites list: every site of the log once, in alphanumeric order of tag and
// reference, each shown by one of its contacts in a 143-character line.
class ContactedSites {
public:
    static constexpr std::size_t LineWidth = 143;

    // A field of the site line: the log line's columns it is copied from, unchanged, and
    // the column (1-based) of the site line where it begins. Blanks fill the columns
    // between the fields.
    struct Field {
        QsoRecord::Column log;
        std::size_t start;
    };
    static constexpr Field Tag{QsoRecord::FillerTag, 7};
    static constexpr Field ReferenceField{QsoRecord::ReferenceField, 12};
    static constexpr Field Callsign{QsoRecord::Callsign, 23};
    static constexpr Field Date{QsoRecord::Date, 37};
    static constexpr Field Time{QsoRecord::Time, 47};
    static constexpr Field Mode{QsoRecord::Mode, 54};
    static constexpr Field Band{QsoRecord::Band, 59};
    static constexpr Field RstReceived{QsoRecord::RstReceived, 68};
    static constexpr Field RstSent{QsoRecord::RstSent, 73};
    static constexpr Field SiteName{QsoRecord::SiteName, 78};
    static constexpr Field QslReceived{{QsoRecord::QslReceivedColumn, 1}, 140};
    static constexpr Field QslSent{{QsoRecord::QslSentColumn, 1}, LineWidth};

    // The site key in a site line: the tag (the last four columns of the log line's
    // filler), a blank and the whole reference field. The whole field counts, so that
    // sites of five-letter prefixes ("3D2FF-0001", ten characters) whose references differ
    // only in their last digit stay apart.
    static constexpr sortedlist::KeyColumns Key{
        Tag.start - 1, ReferenceField.start + ReferenceField.log.width - Tag.start};

    // The site line of one log line: its fields unchanged, at fixed places, except a blank
    // tag (a line written by the entry window), which reads as the "ZUZ " the sort and the
    // ADIF import write.
    static std::string siteLine(std::string_view logLine);

    static std::string_view siteKey(std::string_view siteLine);

    // One site line per site: all lines of the log in the sorted list's order, each site
    // shown by its first line in that order.
    static std::vector<std::string>
    Charger_Sites_Contactes(const std::vector<std::string>& logLines);

    // The caption of the count, French in every language: " 12 sites contactés".
    static std::string countCaption(std::size_t count);
};

} // namespace zuz
