#include "reports/ContactedSites.h"

#include "log/QsoRecord.h"
#include "texts/Texts.h"

#include <algorithm>

namespace zuz {
namespace {

// The tag the sort and the ADIF import write. The entry window leaves the tag blank; both
// stand for this award, and a log holds both as long as it is not sorted again.
constexpr std::string_view AwardTag = "ZUZ ";
constexpr std::string_view BlankTag = "    ";
constexpr std::size_t TagStart = 6;

} // namespace

std::string ContactedSites::siteLine(std::string_view logLine)
{
    // Appended in place, field by field: a whole log's lines are built at every opening.
    std::string line(6, ' ');
    line.reserve(LineWidth);
    const auto append = [&](QsoRecord::Column column, std::string_view after) {
        const std::size_t from = std::min(column.start - 1, logLine.size());
        const std::string_view present = logLine.substr(from, column.width);
        line += present;
        line.append(column.width - present.size(), ' ');
        line += after;
    };
    append(QsoRecord::FillerTag, " ");
    // A contact saved or modified in the entry window must neither come before every
    // other site nor count as a site of its own.
    if (std::string_view(line).substr(TagStart, BlankTag.size()) == BlankTag)
        line.replace(TagStart, BlankTag.size(), AwardTag);
    append(QsoRecord::ReferenceField, " ");
    append(QsoRecord::Callsign, "  ");
    append(QsoRecord::Date, "  ");
    append(QsoRecord::Time, "  ");
    append(QsoRecord::Mode, "  ");
    append(QsoRecord::Band, "  ");
    append(QsoRecord::RstReceived, "  ");
    append(QsoRecord::RstSent, "  ");
    append(QsoRecord::SiteName, "  ");
    append({QsoRecord::QslReceivedColumn, 1}, "  ");
    append({QsoRecord::QslSentColumn, 1}, "");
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
    return ' ' + std::to_string(count) +
           std::string(text(TextId::ContactedSitesCount, Language::Francais));
}

} // namespace zuz
