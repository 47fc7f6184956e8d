#include "log/LogSort.h"

#include "common/FixedColumns.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "log/DateTimeKey.h"
#include "log/ListLine.h"
#include "log/LogLineWriter.h"
#include "log/QsoRecord.h"

#include <algorithm>
#include <optional>

namespace zuz {
namespace {

struct SortEntry {
    long long dateTime;
    std::size_t index;
};

std::optional<long long> sortKey(std::string_view logLine)
{
    return dateTimeKey(LogLineWriter::field(logLine, QsoRecord::Date),
                       LogLineWriter::field(logLine, QsoRecord::Time), CenturyPivot::Sort);
}

// What orders the lines of one minute: the fields of the list line after the number, but
// the date and time (callsign, reference in its four-digit form, mode, band, reports, site
// name, QSL flags), in capitals. Each has its fixed width, so comparing them one after
// the other compares the list lines themselves.
std::string sameMinuteKey(std::string_view logLine)
{
    constexpr QsoRecord::Column After[] = {QsoRecord::Mode, QsoRecord::Band, QsoRecord::RstReceived,
                                           QsoRecord::RstSent, QsoRecord::SiteName};
    const auto append = [&](std::string& key, QsoRecord::Column column) {
        const std::string_view value = LogLineWriter::field(logLine, column);
        key += value;
        key.append(column.width - value.size(), ' ');
    };
    std::string key;
    key.reserve(QsoRecord::LineWidth);
    append(key, QsoRecord::Callsign);
    key += ListLine::shownReference(LogLineWriter::field(logLine, QsoRecord::ReferenceField));
    for (const auto column : After)
        append(key, column);
    key += columns::at(logLine, QsoRecord::QslReceivedColumn);
    key += columns::at(logLine, QsoRecord::QslSentColumn);
    return windows1252::toUpper(key);
}

// Orders each run of lines of the same minute by their same-minute keys. Runs are short
// in a real log, so the keys are built only for them.
void orderWithinMinutes(std::vector<SortEntry>& entries, const std::vector<std::string_view>& lines)
{
    auto first = entries.begin();
    while (first != entries.end()) {
        const auto last = std::find_if(first, entries.end(), [&](const SortEntry& e) {
            return e.dateTime != first->dateTime;
        });
        if (last - first > 1) {
            std::vector<std::pair<std::string, SortEntry>> run;
            for (auto it = first; it != last; ++it)
                run.emplace_back(sameMinuteKey(lines[it->index]), *it);
            std::stable_sort(run.begin(), run.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::transform(run.begin(), run.end(), first,
                           [](const auto& keyed) { return keyed.second; });
        }
        first = last;
    }
}

// A dated line as the list shows it, written back: fields trimmed, " ZUZ ", the reference
// in its four-digit form, no repeat mark, the date and time rebuilt from their digits.
void appendRewritten(std::string& text, std::string_view logLine)
{
    using Field = LogLineWriter;
    const std::string_view date = Field::field(logLine, QsoRecord::Date);
    const std::string_view time = Field::field(logLine, QsoRecord::Time);
    const char rebuiltDate[] = {date[0], date[1], '/', date[3], date[4], '/', date[6], date[7]};
    const char rebuiltTime[] = {time[0], time[1], ':', time[3], time[4]};
    const std::string reference =
        ListLine::shownReference(Field::field(logLine, QsoRecord::ReferenceField));

    LogLineWriter line(text);
    line.put(QsoRecord::Callsign, Field::trimmedField(logLine, QsoRecord::Callsign));
    line.put(QsoRecord::Filler, " ZUZ ");
    line.put(QsoRecord::ReferenceField, columns::trimBlanks(reference));
    line.put(QsoRecord::Date, std::string_view(rebuiltDate, sizeof rebuiltDate));
    line.put(QsoRecord::Time, std::string_view(rebuiltTime, sizeof rebuiltTime));
    for (const auto column : {QsoRecord::Mode, QsoRecord::Band, QsoRecord::RstReceived,
                              QsoRecord::RstSent, QsoRecord::SiteName})
        line.put(column, Field::trimmedField(logLine, column));
    for (const auto column : {QsoRecord::QslReceivedColumn, QsoRecord::QslSentColumn})
        line.put(column, columns::at(logLine, column));
    line.end();
}

} // namespace

std::string LogSort::sortedText(const std::vector<std::string_view>& lines)
{
    std::vector<SortEntry> dated;
    std::vector<std::size_t> undated;
    dated.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto key = sortKey(lines[i]))
            dated.push_back({*key, i});
        else
            undated.push_back(i);
    }
    std::stable_sort(dated.begin(), dated.end(), [](const SortEntry& a, const SortEntry& b) {
        return a.dateTime < b.dateTime;
    });
    orderWithinMinutes(dated, lines);

    std::string text;
    text.reserve(lines.size() * (QsoRecord::LineWidth + textfile::LineEnd.size()));
    for (const SortEntry& entry : dated)
        appendRewritten(text, lines[entry.index]);
    for (const std::size_t index : undated) {
        text += lines[index];
        text += textfile::LineEnd;
    }
    return text;
}

std::vector<std::string> LogSort::sortedLines(const std::vector<std::string>& lines)
{
    return textfile::splitLines(sortedText({lines.begin(), lines.end()}));
}

LogChange LogSort::SortLog(const LogFile& log)
{
    if (!log.exists())
        return LogChange::Done;
    const auto content = log.readContent();
    if (!content)
        return LogChange::Unreadable;
    const std::string sorted = sortedText(textfile::splitLineViews(*content));
    // A log already sorted as the sort writes it is left alone: rewriting the same bytes
    // would cost the replacement of the whole file for nothing.
    if (sorted == *content)
        return LogChange::Done;
    return log.rewrite(sorted);
}

} // namespace zuz
