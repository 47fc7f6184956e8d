#include "core/reports/ContactedSites.h"

#include "core/log/QsoRecord.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <algorithm>

namespace zuz {
namespace {

using Field = ContactedSites::Field;

// The tag the sort and the ADIF import write. The entry window leaves the tag blank; both
// stand for this award, and a log holds both as long as it is not sorted again.
constexpr std::string_view AwardTag = "ZUZ ";
constexpr std::string_view BlankTag = "    ";

constexpr Field InLineOrder[] = {
    ContactedSites::Tag,      ContactedSites::ReferenceField, ContactedSites::Callsign,
    ContactedSites::Date,     ContactedSites::Time,           ContactedSites::Mode,
    ContactedSites::Band,     ContactedSites::RstReceived,    ContactedSites::RstSent,
    ContactedSites::SiteName, ContactedSites::QslReceived,    ContactedSites::QslSent,
};

// Each field begins after the previous one and a blank, and the last one ends the line.
constexpr bool fieldsFitTheLine()
{
    std::size_t end = 0; // last column taken so far
    for (const Field& field : InLineOrder) {
        if (field.start <= end + 1)
            return false;
        end = field.start + field.log.width - 1;
    }
    return end == ContactedSites::LineWidth;
}
static_assert(fieldsFitTheLine());

} // namespace

std::string ContactedSites::siteLine(std::string_view logLine)
{
    // Written in place into one line of blanks: a whole log's lines are built at every
    // opening.
    std::string line(LineWidth, ' ');
    for (const Field& field : InLineOrder) {
        const std::size_t from = std::min(field.log.start - 1, logLine.size());
        const std::string_view present = logLine.substr(from, field.log.width);
        std::copy(present.begin(), present.end(), line.begin() + std::ptrdiff_t(field.start - 1));
    }
    // A contact saved or modified in the entry window must neither come before every
    // other site nor count as a site of its own.
    if (std::string_view(line).substr(Tag.start - 1, BlankTag.size()) == BlankTag)
        line.replace(Tag.start - 1, BlankTag.size(), AwardTag);
    return line;
}

std::string_view ContactedSites::siteKey(std::string_view siteLine)
{
    return Key.of(siteLine);
}

std::vector<std::string>
ContactedSites::Charger_Sites_Contactes(const std::vector<std::string>& logLines)
{
    std::vector<std::string> lines;
    lines.reserve(logLines.size());
    for (const auto& logLine : logLines)
        lines.push_back(siteLine(logLine));
    return sortedlist::firstOfEachKey(std::move(lines), Key);
}

std::string ContactedSites::countCaption(std::size_t count)
{
    return fill(text(TextId::ContactedSitesCount, Language::Francais), {std::to_string(count)});
}

} // namespace zuz
