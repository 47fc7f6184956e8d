/*
 * Checks a downloaded text in one pass over its lines. It records the first fault together with
 * the line it was met on, and counts the site lines that pass. fault() then turns the recorded
 * fault into a message in the chosen language, giving the line number only for a bad row.
 */
#include "core/sites/SiteListCheck.h"

#include "core/common/TextFile.h"
#include "core/log/Reference.h"
#include "core/sites/SiteList.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <algorithm>

namespace zuz {
namespace {

// The columns the program reads, up to the continent.
constexpr std::size_t ColumnsRead = 8;

std::size_t columnCount(std::string_view line)
{
    // Separators plus one: an empty line counts as one column, so it can never pass as a titles
    // line.
    return std::size_t(std::count(line.begin(), line.end(), ';')) + 1;
}

} // namespace

SiteListCheck SiteListCheck::of(std::string_view content)
{
    SiteListCheck check;
    std::size_t titleColumns = 0;
    std::size_t start = 0;
    for (std::size_t number = 1; start < content.size() || number <= 2; ++number) {
        // Defaults to the end so that a made-up empty line leaves start at the end and the loop
        // stops.
        std::size_t next = content.size();
        const std::string_view line =
            start < content.size()
                ? content.substr(start, textfile::lineEnd(content, start, next) - start)
                : std::string_view{};
        start = next;
        check.m_line = number;
        if (number == 1 && !line.starts_with("Rev ")) {
            check.m_fault = Fault::NoRevision;
            return check;
        }
        if (number == 2) {
            titleColumns = columnCount(line);
            // A titles line whose column 1 is an award reference is a site line, which means the
            // titles are missing.
            if (titleColumns < ColumnsRead ||
                Reference::isAwardReference(SiteList::column(line, 1))) {
                check.m_fault = Fault::NoTitles;
                return check;
            }
        }
        if (number <= 2)
            continue;
        // An empty column 1 ends the list, as it ends the lookups; nothing after it is checked.
        if (SiteList::column(line, 1).empty())
            break;
        // Every site line must have exactly as many columns as the titles, so a last line cut
        // short, with fewer separators, fails here.
        if (columnCount(line) != titleColumns ||
            !Reference::isAwardReference(SiteList::column(line, 1))) {
            check.m_fault = Fault::BadRow;
            return check;
        }
        ++check.m_sites;
    }
    // A revision line and a titles line with no site line after them are still refused.
    if (check.m_sites == 0)
        check.m_fault = Fault::NoSite;
    return check;
}

std::string SiteListCheck::fault(Language language) const
{
    if (!m_fault)
        return {};
    switch (*m_fault) {
    case Fault::NoRevision:
        return std::string(text(TextId::SiteListNoRevision, language));
    case Fault::NoTitles:
        return std::string(text(TextId::SiteListNoTitles, language));
    case Fault::BadRow:
        // m_line still holds the number of the line that set BadRow.
        return fill(text(TextId::SiteListBadRow, language), {std::to_string(m_line)});
    case Fault::NoSite:
        return std::string(text(TextId::SiteListNoSite, language));
    }
    return {};
}

} // namespace zuz
