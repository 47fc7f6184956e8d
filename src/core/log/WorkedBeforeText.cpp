/*
 * Formats the worked-before lists as UTF-8 text for display: a title with the count of contacts,
 * one line per contact aligned on the log's column widths, and a summary of bands with their
 * modes. Fields stay in the log's code page until a whole line is built, then the line is
 * converted once.
 */
#include "core/log/WorkedBeforeText.h"

#include "core/common/FixedColumns.h"
#include "core/common/Windows1252.h"
#include "core/log/QsoRecord.h"
#include "core/texts/Texts.h"

#include <initializer_list>
#include <utility>

namespace zuz {
namespace {

// A field's text and the width of its column in the log.
using Field = std::pair<std::string_view, std::size_t>;

// The fields of a line, each but the last left-aligned in the width of its column of the
// log, so that the lines of a list stand in columns.
std::string columnsOf(std::initializer_list<Field> fields)
{
    std::string line;
    // Counts down so the last field gets no padding.
    std::size_t left = fields.size();
    for (const auto& [text, width] : fields) {
        line += text;
        if (--left > 0)
            line.append(width > text.size() ? width - text.size() + 1 : 1, ' ');
    }
    return windows1252::toUtf8(line);
}

} // namespace

std::string WorkedBeforeText::title(std::string_view subject, std::size_t contacts,
                                    Language language)
{
    std::string shown = windows1252::toUtf8(subject) + "  ";
    // Zero contacts show the never-worked text in place of a count.
    if (contacts == 0)
        return shown + std::string(text(TextId::WorkedBefore_NeverWorked, language));
    return shown + std::to_string(contacts) + " QSO";
}

std::string WorkedBeforeText::stationLine(const EarlierContact& contact, std::string_view typed)
{
    const Field date{contact.date, QsoRecord::Date.width};
    const Field reference{contact.reference, QsoRecord::ReferenceField.width};
    const Field band{contact.band, QsoRecord::Band.width};
    const Field mode{contact.mode, QsoRecord::Mode.width};
    // The callsign is left out only when it is exactly the one typed, blanks trimmed; a contact
    // logged as "F5XYZ" still shows its callsign when "F5XYZ/P" was typed.
    if (contact.callsign == columns::trimBlanks(typed))
        return columnsOf({date, reference, band, mode});
    return columnsOf({date, reference, band, mode, {contact.callsign, 0}});
}

std::string WorkedBeforeText::siteLine(const EarlierContact& contact)
{
    return columnsOf({{contact.date, QsoRecord::Date.width},
                      {contact.callsign, QsoRecord::Callsign.width},
                      {contact.band, QsoRecord::Band.width},
                      {contact.mode, QsoRecord::Mode.width}});
}

std::string WorkedBeforeText::bandsAndModes(const std::vector<WorkedBand>& bands, Language language)
{
    // No bands give an empty string, heading included.
    if (bands.empty())
        return {};
    std::string shown(text(TextId::WorkedBefore_BandsAndModes, language));
    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (b > 0)
            shown += ", ";
        shown += windows1252::toUtf8(bands[b].band) + " (";
        for (std::size_t m = 0; m < bands[b].modes.size(); ++m)
            shown += (m > 0 ? ", " : "") + windows1252::toUtf8(bands[b].modes[m]);
        shown += ')';
    }
    return shown;
}

} // namespace zuz
