/*
 * Turns fixed-column list lines into comma-separated text for a screen reader. contact and
 * contactedSite cut the fields out of a line by their columns and gather them in Fields. said puts
 * them in order, converts the 8-bit text to UTF-8 and drops the empty parts through joined. prefix
 * splits a prefixes line at its first blank.
 */
#include "core/reports/ReadableLines.h"

#include "core/common/FixedColumns.h"
#include "core/common/Windows1252.h"
#include "core/log/ListLine.h"
#include "core/reports/ContactedSites.h"
#include "core/texts/Texts.h"

#include <initializer_list>

namespace zuz::readable {
namespace {

// The parts joined with ", ", each trimmed of blanks; a part left empty says nothing.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts) {
        const std::string_view trimmed = columns::trimBlanks(part);
        if (trimmed.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += trimmed;
    }
    return text;
}

// Two fields said as one: the date and the time, the two reports.
std::string pair(std::string_view first, std::string_view second)
{
    // "13/12/26" and "08:49" give "13/12/26 08:49"; when both fields are blank the lone space is
    // trimmed away by joined, so the part is dropped.
    return std::string(columns::trimBlanks(first)) + ' ' + std::string(columns::trimBlanks(second));
}

std::string_view qsl(char flag, TextId id, Language language)
{
    // A blank flag means not set and says nothing; any other byte gives the words for the flag.
    return flag == ' ' ? std::string_view() : text(id, language);
}

struct Fields {
    std::string callsign, reference, date, time, mode, band, rstReceived, rstSent, siteName;
    char qslReceived, qslSent;
};

std::string said(const Fields& f, bool siteFirst, Language language)
{
    // The pairs are formed on the 8-bit fields and converted afterwards; the QSL words are not
    // converted, as the texts are already UTF-8.
    const std::string when = pair(f.date, f.time);
    const std::string reports = pair(f.rstReceived, f.rstSent);
    const std::string callsign = windows1252::toUtf8(f.callsign);
    const std::string reference = windows1252::toUtf8(f.reference);
    // siteFirst only swaps the first two parts; the rest keep one order for both lists.
    return joined({siteFirst ? reference : callsign, siteFirst ? callsign : reference,
                   windows1252::toUtf8(when), windows1252::toUtf8(f.mode),
                   windows1252::toUtf8(f.band), windows1252::toUtf8(reports),
                   windows1252::toUtf8(f.siteName),
                   qsl(f.qslReceived, TextId::A11y_QslReceived, language),
                   qsl(f.qslSent, TextId::A11y_QslSent, language)});
}

} // namespace

std::string contact(std::string_view listLine, Language language)
{
    const ListLine line(listLine);
    return said({line.callsign(), line.reference(), line.date(), line.time(), line.mode(),
                 line.band(), line.rstReceived(), line.rstSent(), line.siteName(),
                 line.qslReceived(), line.qslSent()},
                false, language);
}

std::string contactedSite(std::string_view siteLine, Language language)
{
    const auto field = [siteLine](const ContactedSites::Field& f) {
        return columns::take(siteLine, f.start, f.log.width);
    };
    using S = ContactedSites;
    return said({field(S::Callsign), field(S::ReferenceField), field(S::Date), field(S::Time),
                 field(S::Mode), field(S::Band), field(S::RstReceived), field(S::RstSent),
                 field(S::SiteName), columns::at(siteLine, S::QslReceived.start),
                 columns::at(siteLine, S::QslSent.start)},
                true, language);
}

std::string prefix(std::string_view prefixLine)
{
    // Trimming first keeps the leading padding of a prefixes line from being taken as the split
    // point.
    const std::string_view line = columns::trimBlanks(prefixLine);
    const std::size_t blank = line.find(' ');
    // A line without a blank is a prefix alone, as when its text was empty: "   FFF " trims to
    // "FFF".
    if (blank == std::string_view::npos)
        return windows1252::toUtf8(line);
    // "   FFF France" splits into "FFF" and "France" and gives "FFF, France"; the text keeps any
    // blanks inside it.
    return windows1252::toUtf8(joined({line.substr(0, blank), line.substr(blank + 1)}));
}

} // namespace zuz::readable
