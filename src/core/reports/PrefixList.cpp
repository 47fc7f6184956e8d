/*
 * Builds the prefixes report from a log and the site list. contactedPrefixes takes the text before
 * the dash in each line's reference field and reduces it to a sorted list with each prefix once.
 * textsByPrefix then reads the site list once to find a column-3 text for each of those prefixes.
 * build runs the two in that order and formats each prefix with line, so the report has exactly
 * one line per distinct prefix.
 */
#include "core/reports/PrefixList.h"

#include "core/common/FixedColumns.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/reports/SortedListOrder.h"

#include <optional>

namespace zuz {

std::vector<std::string> PrefixList::contactedPrefixes(const std::vector<std::string>& logLines)
{
    std::vector<std::string> prefixes;
    for (const auto& line : logLines) {
        const std::string field = QsoRecord::field(line, QsoRecord::ReferenceField);
        Reference reference = Reference::split(columns::trimBlanks(field));
        if (reference.hasDash && !reference.prefix.empty())
            prefixes.push_back(std::move(reference.prefix));
    }
    // The default key columns make the whole prefix the key, so equal prefixes collapse to one;
    // prefixes differing only in letter case both stay, next to each other.
    return sortedlist::firstOfEachKey(std::move(prefixes), {});
}

std::map<std::string, std::string>
PrefixList::textsByPrefix(const SiteList& sites, const std::vector<std::string>& prefixes)
{
    if (prefixes.empty())
        return {};
    // Prefixes with the same national part share the text of the first matching line.
    std::map<std::string, std::optional<std::string>, std::less<>> byNationalPart;
    for (const auto& prefix : prefixes)
        byNationalPart.emplace(SiteList::nationalPart(prefix), std::nullopt);
    // Counts the national parts still without a text; the callback returns true once none remain.
    std::size_t missing = byNationalPart.size();
    sites.scan(4, [&](std::string_view line) {
        const auto entry = byNationalPart.find(SiteList::nationalPart(SiteList::column(line, 4)));
        // Only the first line for a national part is taken, so later lines neither overwrite it
        // nor decrement the count again, and it never drops below zero.
        if (entry != byNationalPart.end() && !entry->second) {
            entry->second = SiteList::column(line, 3);
            --missing;
        }
        return missing == 0;
    });
    std::map<std::string, std::string> texts;
    for (const auto& prefix : prefixes) {
        // The find always succeeds, since every prefix's national part was inserted above; an
        // optional still empty means no site line named it, so that prefix gets no entry.
        if (const auto& text = byNationalPart.find(SiteList::nationalPart(prefix))->second)
            texts.emplace(prefix, *text);
    }
    return texts;
}

std::string PrefixList::line(std::string_view prefix, std::string_view text)
{
    std::string line;
    // "FFF" gets 3 blanks, giving "   FFF France"; a prefix of 6 or more characters gets no
    // padding.
    if (prefix.size() < PrefixWidth)
        line.assign(PrefixWidth - prefix.size(), ' ');
    line += prefix;
    line += ' ';
    line += text;
    return line;
}

std::vector<std::string> PrefixList::build(const std::vector<std::string>& logLines,
                                           const SiteList& sites)
{
    const auto prefixes = contactedPrefixes(logLines);
    const auto texts = textsByPrefix(sites, prefixes);
    std::vector<std::string> lines;
    lines.reserve(prefixes.size());
    for (const auto& prefix : prefixes) {
        const auto text = texts.find(prefix);
        // A prefix with no text still gets a line, ending with the blank after the prefix.
        lines.push_back(line(prefix, text == texts.end() ? std::string_view() : text->second));
    }
    return lines;
}

} // namespace zuz
