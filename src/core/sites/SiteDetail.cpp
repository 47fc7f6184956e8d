/*
 * Looks up a site by reference. referenceOf cuts the trimmed reference out of a main-list line,
 * and find scans the site list for the first line whose column 1 equals it exactly.
 */
#include "core/sites/SiteDetail.h"

#include "core/common/FixedColumns.h"
#include "core/log/ListLine.h"

namespace zuz {

std::string SiteDetail::referenceOf(std::string_view listLine)
{
    return std::string(columns::trimBlanks(ListLine(listLine).reference()));
}

std::optional<SiteDetail> SiteDetail::find(const SiteList& sites, std::string_view reference)
{
    std::optional<SiteDetail> detail;
    sites.scan(3, [&](std::string_view line) {
        // The match is exact, with no trimming or case folding; false keeps the scan going.
        if (SiteList::column(line, 1) != reference)
            return false;
        detail = SiteDetail{
            std::string(SiteList::column(line, 4)), std::string(SiteList::column(line, 8)),
            std::string(SiteList::column(line, 1)), std::string(SiteList::column(line, 3))};
        return true;
    });
    // A matching site with an empty column 4 counts as not found.
    if (detail && detail->prefix.empty())
        return std::nullopt;
    return detail;
}

} // namespace zuz
