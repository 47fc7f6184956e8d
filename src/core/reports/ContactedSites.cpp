#include "reports/ContactedSites.h"

#include "log/QsoRecord.h"
#include "reports/SortedListOrder.h"
#include "texts/Texts.h"

#include <algorithm>

namespace zuz {

std::string ContactedSites::siteLine(std::string_view logLine)
{
    const auto field = [logLine](QsoRecord::Column column) {
        return QsoRecord::field(logLine, column);
    };
    std::string line(6, ' ');
    line.reserve(LineWidth);
    line += field(QsoRecord::FillerTag) + ' ';
    line += field(QsoRecord::ReferenceField) + ' ';
    line += field(QsoRecord::Callsign) + "  ";
    line += field(QsoRecord::Date) + "  ";
    line += field(QsoRecord::Time) + "  ";
    line += field(QsoRecord::Mode) + "  ";
    line += field(QsoRecord::Band) + "  ";
    line += field(QsoRecord::RstReceived) + "  ";
    line += field(QsoRecord::RstSent) + "  ";
    line += field(QsoRecord::SiteName) + "  ";
    line += field({QsoRecord::QslReceivedColumn, 1}) + "  ";
    line += field({QsoRecord::QslSentColumn, 1});
    return line;
}

std::string_view ContactedSites::siteKey(std::string_view siteLine)
{
    return siteLine.substr(std::min(KeyStart - 1, siteLine.size()), KeyWidth);
}

std::vector<std::string>
ContactedSites::Charger_Sites_Contactes(const std::vector<std::string>& logLines)
{
    std::vector<std::string> lines;
    lines.reserve(logLines.size());
    for (const auto& logLine : logLines)
        lines.push_back(siteLine(logLine));
    sortedlist::sort(lines);
    sortedlist::keepFirstOfEachRun(lines, siteKey);
    return lines;
}

std::string ContactedSites::countCaption(std::size_t count)
{
    return ' ' + std::to_string(count) +
           std::string(text(TextId::ContactedSitesCount, Language::Francais));
}

} // namespace zuz
