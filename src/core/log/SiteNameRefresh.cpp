#include "log/SiteNameRefresh.h"

#include "common/FixedColumns.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "log/LogLineWriter.h"
#include "log/QsoRecord.h"
#include "sites/SiteNameBatch.h"

namespace zuz {
namespace {

// The fields that keep their columns; 13 and 28 are left out, and so come out blank.
constexpr QsoRecord::Column KeptFields[] = {
    QsoRecord::Callsign, QsoRecord::FillerTag, QsoRecord::ReferenceField, QsoRecord::Date,
    QsoRecord::Time,     QsoRecord::Mode,      QsoRecord::Band,           QsoRecord::RstReceived,
    QsoRecord::RstSent,  QsoRecord::SiteName};

bool blankName(std::string_view logLine)
{
    return LogLineWriter::trimmedField(logLine, QsoRecord::SiteName).empty();
}

std::string_view referenceOf(std::string_view logLine)
{
    return LogLineWriter::trimmedField(logLine, QsoRecord::ReferenceField);
}

// The line with its fields in place and, when its name was blank, the name found.
void appendRefreshed(std::string& text, std::string_view logLine,
                     std::optional<std::string_view> foundName)
{
    LogLineWriter line(text);
    for (const auto column : KeptFields)
        line.put(column, LogLineWriter::field(logLine, column));
    for (const auto column : {QsoRecord::QslReceivedColumn, QsoRecord::QslSentColumn})
        line.put(column, columns::at(logLine, column));
    if (foundName)
        line.put(QsoRecord::SiteName, windows1252::toUpper(*foundName));
    line.end();
}

} // namespace

std::optional<std::string>
SiteNameRefresh::refreshedText(const std::vector<std::string_view>& lines, const SiteList& sites)
{
    SiteNameBatch names;
    std::vector<std::optional<SiteNameBatch::Handle>> wanted(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (blankName(lines[i]))
            wanted[i] = names.want(referenceOf(lines[i]));
    }
    if (!names.empty() && !names.lookUp(sites))
        return std::nullopt;
    std::string text;
    text.reserve(lines.size() * (QsoRecord::LineWidth + textfile::LineEnd.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        appendRefreshed(text, lines[i], wanted[i] ? names.name(*wanted[i]) : std::nullopt);
    return text;
}

SiteNameRefresh::Outcome SiteNameRefresh::RefreshSiteNames(const LogFile& log,
                                                           const SiteList& sites)
{
    const auto content = log.readContent();
    if (!content)
        return Outcome::LogUnreadable;
    const auto refreshed = refreshedText(textfile::splitLineViews(*content), sites);
    if (!refreshed)
        return Outcome::SiteListUnreadable;
    if (*refreshed == *content)
        return Outcome::Done;
    const auto temporary = log.path().parent_path() / TemporaryName;
    return textfile::writeAtomically(log.path(), temporary, *refreshed) ? Outcome::Done
                                                                        : Outcome::LogUnwritable;
}

} // namespace zuz
