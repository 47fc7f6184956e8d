#include "log/LogSort.h"

#include "common/FixedColumns.h"
#include "common/Windows1252.h"
#include "log/DateTimeKey.h"
#include "log/ListLine.h"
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
    return dateTimeKey(QsoRecord::field(logLine, QsoRecord::Date),
                       QsoRecord::field(logLine, QsoRecord::Time), CenturyPivot::Sort);
}

// What orders the lines of one minute: the list line's callsign, "ZUZ" and reference
// (columns 8-36), then everything from its mode on (column 54), in capitals.
std::string sameMinuteKey(std::string_view logLine)
{
    const std::string list = ListLine::build(1, logLine);
    return windows1252::toUpper(list.substr(7, 29) + list.substr(53));
}

// Orders each run of lines of the same minute by their same-minute keys. Runs are short
// in a real log, so the keys are built only for them.
void orderWithinMinutes(std::vector<SortEntry>& entries, const std::vector<std::string>& lines)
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

std::string trimmed(const std::string& field)
{
    return std::string(columns::trimBlanks(field));
}

} // namespace

std::string LogSort::rewrittenLine(std::string_view logLine)
{
    const std::string list = ListLine::build(1, logLine);
    const ListLine shown(list);
    const std::string date = shown.date();
    const std::string time = shown.time();
    QsoRecord r;
    r.callsign = trimmed(shown.callsign());
    r.filler = " ZUZ ";
    r.reference = trimmed(shown.reference());
    r.date = date.substr(0, 2) + '/' + date.substr(3, 2) + '/' + date.substr(6, 2);
    r.time = time.substr(0, 2) + ':' + time.substr(3, 2);
    r.mode = trimmed(shown.mode());
    r.band = trimmed(shown.band());
    r.rstReceived = trimmed(shown.rstReceived());
    r.rstSent = trimmed(shown.rstSent());
    r.siteName = trimmed(shown.siteName());
    r.qslReceived = shown.qslReceived();
    r.qslSent = shown.qslSent();
    return r.toLine();
}

std::vector<std::string> LogSort::sortedLines(const std::vector<std::string>& lines)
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

    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (const SortEntry& entry : dated)
        sorted.push_back(rewrittenLine(lines[entry.index]));
    for (const std::size_t index : undated)
        sorted.push_back(lines[index]);
    return sorted;
}

LogChange LogSort::SortLog(const LogFile& log)
{
    if (!log.exists())
        return LogChange::Done;
    const auto lines = log.readLines();
    if (!lines)
        return LogChange::Unreadable;
    return log.rewrite(sortedLines(*lines));
}

} // namespace zuz
