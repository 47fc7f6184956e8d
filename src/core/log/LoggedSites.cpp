#include "core/log/LoggedSites.h"

#include "core/common/FixedColumns.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"

#include <algorithm>

namespace zuz {

void LoggedSites::addLogLine(std::string_view logLine)
{
    // The field as a view: a short line lacks the columns beyond its end, as blanks would.
    constexpr QsoRecord::Column field = QsoRecord::ReferenceField;
    const std::string_view logged =
        logLine.substr(std::min(field.start - 1, logLine.size()), field.width);
    m_sites.insert(Reference::siteKey(columns::trimBlanks(logged)));
}

bool LoggedSites::contains(std::string_view reference) const
{
    return !reference.empty() && m_sites.contains(Reference::siteKey(reference));
}

} // namespace zuz
