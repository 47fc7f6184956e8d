/*
 * Derives chart figures from log lines: sites per prefix, the months in which sites were first
 * contacted, and contacts per band and per mode. Site identity and the confirmation test come from
 * AwardScore, so the charts count sites the way the score does. Each function makes its own pass
 * over the lines. largest is meant to be applied afterwards to a perPrefix result, folding its
 * tail into one entry.
 */
#include "core/reports/AwardProgress.h"

#include "core/common/FixedColumns.h"
#include "core/entry/BandsAndModes.h"
#include "core/log/DateTimeKey.h"
#include "core/log/QsoRecord.h"
#include "core/reports/AwardScore.h"

#include <algorithm>
#include <map>
#include <set>

namespace zuz {
namespace {

using Counted = std::map<std::string, std::size_t, std::less<>>;

// Labels are counted as trimBlanks leaves them. An empty label is skipped, so a line without the
// field adds to no count.
Counted countField(const std::vector<std::string_view>& logLines, QsoRecord::Column column)
{
    Counted counts;
    for (const auto line : logLines) {
        const std::string field = QsoRecord::field(line, column);
        const auto label = columns::trimBlanks(field);
        if (!label.empty())
            ++counts[std::string(label)];
    }
    return counts;
}

// YYYYMM of a log date, the century as the sort takes it.
std::optional<int> yearMonth(std::string_view logLine)
{
    const std::string date = QsoRecord::field(logLine, QsoRecord::Date);
    const auto key = dateTimeKey(date, "00:00", CenturyPivot::Sort);
    if (!key)
        return std::nullopt;
    // The key orders by date then time: its leading digits are YYYYMMDD.
    return int(*key / 1'000'000);
}

} // namespace

std::vector<AwardProgress::PrefixCounts>
AwardProgress::perPrefix(const std::vector<std::string_view>& logLines)
{
    // A site counts once however many lines name it. It is confirmed if any one of its lines
    // carries the mark.
    std::set<AwardScore::Site> contacted;
    std::set<AwardScore::Site> confirmed;
    for (const auto line : logLines) {
        auto site = AwardScore::siteOf(line);
        if (!site)
            continue;
        if (AwardScore::confirms(line))
            confirmed.insert(*site);
        contacted.insert(std::move(*site));
    }
    // The map orders prefixes alphabetically. The stable sort below keeps that order among equal
    // counts.
    std::map<std::string, PrefixCounts> byPrefix;
    for (const auto& site : contacted) {
        auto& counts = byPrefix[site.prefix];
        counts.prefix = site.prefix;
        ++counts.contacted;
        // count returns 0 or 1 here, so confirmed never exceeds contacted.
        counts.confirmed += confirmed.count(site);
    }
    std::vector<PrefixCounts> result;
    for (auto& [prefix, counts] : byPrefix)
        result.push_back(std::move(counts));
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.contacted > b.contacted; });
    return result;
}

std::vector<AwardProgress::Month>
AwardProgress::newSitesPerMonth(const std::vector<std::string_view>& logLines)
{
    std::map<AwardScore::Site, int> firstMonth;
    for (const auto line : logLines) {
        auto site = AwardScore::siteOf(line);
        const auto month = yearMonth(line);
        if (!site || !month)
            continue;
        // A site seen again keeps its earliest month whatever the line order: lines dated 202405
        // and then 202311 leave 202311.
        auto [place, added] = firstMonth.try_emplace(std::move(*site), *month);
        if (!added)
            place->second = std::min(place->second, *month);
    }
    std::map<int, std::size_t> newSites;
    for (const auto& [site, month] : firstMonth)
        ++newSites[month];
    std::vector<Month> months;
    std::size_t soFar = 0;
    // Months with no new site are absent. Counts of 3 in 202311 and 2 in 202405 give running
    // totals of 3 and 5, and 202311 splits into year 2023 and month 11.
    for (const auto& [yearMonth, count] : newSites) {
        soFar += count;
        months.push_back({yearMonth / 100, yearMonth % 100, count, soFar});
    }
    return months;
}

std::vector<AwardProgress::Count>
AwardProgress::contactsPerBand(const std::vector<std::string_view>& logLines)
{
    Counted counts = countField(logLines, QsoRecord::Band);
    std::vector<Count> result;
    // Labels from Liste_Bandes come first, in that list's order. Each is erased once used, so the
    // loop after this one adds only unlisted labels, in alphabetical order.
    for (const auto band : Liste_Bandes) {
        if (const auto found = counts.find(band); found != counts.end()) {
            result.push_back({found->first, found->second});
            counts.erase(found);
        }
    }
    for (const auto& [label, contacts] : counts)
        result.push_back({label, contacts});
    return result;
}

std::vector<AwardProgress::Count>
AwardProgress::contactsPerMode(const std::vector<std::string_view>& logLines)
{
    std::vector<Count> result;
    for (const auto& [label, contacts] : countField(logLines, QsoRecord::Mode))
        result.push_back({label, contacts});
    // A stable sort over the map's alphabetical order breaks ties by label.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.contacts > b.contacts; });
    return result;
}

std::vector<AwardProgress::PrefixCounts> AwardProgress::largest(std::vector<PrefixCounts> prefixes,
                                                                std::size_t kept)
{
    // Folding happens only when at least two entries would go into the summed one. With kept 3,
    // four prefixes come back whole, while five become three plus one summed entry.
    if (prefixes.size() <= kept + 1)
        return prefixes;
    PrefixCounts others;
    for (std::size_t i = kept; i < prefixes.size(); ++i) {
        others.contacted += prefixes[i].contacted;
        others.confirmed += prefixes[i].confirmed;
    }
    prefixes.resize(kept);
    prefixes.push_back(others);
    return prefixes;
}

} // namespace zuz
