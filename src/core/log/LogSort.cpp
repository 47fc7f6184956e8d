#include "core/log/LogSort.h"

#include "core/common/FixedColumns.h"
#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/log/DateTimeKey.h"
#include "core/log/ListLine.h"
#include "core/log/LogLineWriter.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"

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

// A dated line as the list shows it, written back: fields without leading blanks,
// " ZUZ ", the reference in its four-digit form, no repeat mark, the date and time with
// their separators.
void appendRewritten(std::string& text, std::string_view logLine)
{
    using R = QsoRecord;
    LogLineWriter line(text, logLine);
    line.put(R::Filler, " ZUZ ");
    for (const auto column :
         {R::Callsign, R::Mode, R::Band, R::RstReceived, R::RstSent, R::SiteName})
        line.alignLeft(column);
    const std::string_view reference = LogLineWriter::field(logLine, R::ReferenceField);
    if (reference.starts_with(' ') || !Reference::isNormalised(columns::trimBlanks(reference)))
        line.put(R::ReferenceField, ListLine::shownReference(reference));
    for (const std::size_t separator : {R::Date.start + 2, R::Date.start + 5})
        line.put(separator, '/');
    line.put(R::Time.start + 2, ':');
    line.end();
}

// The keys of the dated lines in log order, and the undated lines.
struct SortEntries {
    std::vector<SortEntry> dated;
    std::vector<std::size_t> undated;
};

SortEntries sortEntries(const std::vector<std::string_view>& lines)
{
    SortEntries entries;
    entries.dated.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto key = sortKey(lines[i]))
            entries.dated.push_back({*key, i});
        else
            entries.undated.push_back(i);
    }
    const auto earlier = [](const SortEntry& a, const SortEntry& b) {
        return a.dateTime < b.dateTime;
    };
    // A log is mostly in order already: the entry window inserts by date.
    if (!std::is_sorted(entries.dated.begin(), entries.dated.end(), earlier))
        std::stable_sort(entries.dated.begin(), entries.dated.end(), earlier);
    orderWithinMinutes(entries.dated, lines);
    return entries;
}

// The sorted log, line after line, into `out`: a string, or a file replacement that
// writes it as it fills.
template <typename Output> void writeSorted(const std::vector<std::string_view>& lines, Output& out)
{
    const SortEntries entries = sortEntries(lines);
    for (const SortEntry& entry : entries.dated) {
        appendRewritten(out.text(), lines[entry.index]);
        out.handOnIfFull();
    }
    for (const std::size_t index : entries.undated) {
        out.text() += lines[index];
        out.text() += textfile::LineEnd;
        out.handOnIfFull();
    }
}

} // namespace

std::string LogSort::sortedText(const std::vector<std::string_view>& lines)
{
    textfile::TextOutput out;
    out.text().reserve(lines.size() * (QsoRecord::LineWidth + textfile::LineEnd.size()));
    writeSorted(lines, out);
    return std::move(out.text());
}

std::vector<std::string> LogSort::sortedLines(const std::vector<std::string>& lines)
{
    return textfile::splitLines(sortedText({lines.begin(), lines.end()}));
}

LogChange LogSort::writeSortedLog(const LogFile& log, const std::vector<std::string_view>& lines,
                                  std::string_view current)
{
    // A log already sorted as the sort writes it is left alone: rewriting the same bytes
    // would cost the replacement of the whole file for nothing.
    auto out = log.replacement(current);
    writeSorted(lines, out);
    return written(out.finishWrite());
}

LogChange LogSort::SortLog(const LogFile& log)
{
    if (!log.exists())
        return LogChange::Done;
    const LogHold held = log.hold();
    if (!held)
        return held.refusal;
    std::string content;
    if (auto refusal = log.readRewritable(content); refusal != LogChange::Done)
        return refusal;
    return writeSortedLog(log, textfile::splitLineViews(content), content);
}

} // namespace zuz
