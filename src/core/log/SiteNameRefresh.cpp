#include "log/SiteNameRefresh.h"

#include "common/FixedColumns.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "log/QsoRecord.h"
#include "sites/SiteNameBatch.h"

namespace zuz {
namespace {

bool blankName(std::string_view logLine)
{
    return columns::trimBlanks(QsoRecord::field(logLine, QsoRecord::SiteName)).empty();
}

std::string referenceOf(std::string_view logLine)
{
    return std::string(columns::trimBlanks(QsoRecord::field(logLine, QsoRecord::ReferenceField)));
}

std::string refreshedLine(std::string_view logLine, const SiteNameBatch& names)
{
    QsoRecord r = QsoRecord::fromLine(logLine);
    r.filler[0] = ' ';
    r.repeatMark = ' ';
    if (blankName(logLine)) {
        const auto name = names.name(referenceOf(logLine));
        r.siteName = columns::fit(windows1252::toUpper(name.value_or("")), r.siteName.size());
    }
    return r.toLine();
}

} // namespace

std::optional<std::vector<std::string>>
SiteNameRefresh::refreshedLines(const std::vector<std::string>& lines, const SiteList& sites)
{
    SiteNameBatch names;
    for (const auto& line : lines) {
        if (blankName(line))
            names.want(referenceOf(line));
    }
    if (!names.empty() && !names.lookUp(sites))
        return std::nullopt;
    std::vector<std::string> refreshed;
    refreshed.reserve(lines.size());
    for (const auto& line : lines)
        refreshed.push_back(refreshedLine(line, names));
    return refreshed;
}

SiteNameRefresh::Outcome SiteNameRefresh::RefreshSiteNames(const LogFile& log,
                                                           const SiteList& sites)
{
    const auto lines = log.readLines();
    if (!lines)
        return Outcome::LogUnreadable;
    const auto refreshed = refreshedLines(*lines, sites);
    if (!refreshed)
        return Outcome::SiteListUnreadable;
    const auto temporary = log.path().parent_path() / TemporaryName;
    return textfile::replaceAtomically(log.path(), temporary, *refreshed) ? Outcome::Done
                                                                          : Outcome::LogUnwritable;
}

} // namespace zuz
