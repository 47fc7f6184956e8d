#include "log/LoggedSites.h"

#include "common/FixedColumns.h"
#include "log/QsoRecord.h"
#include "log/Reference.h"

namespace zuz {

void LoggedSites::addLogLine(std::string_view logLine)
{
    const std::string logged = QsoRecord::field(logLine, QsoRecord::ReferenceField);
    m_sites.insert(Reference::siteKey(columns::trimBlanks(logged)));
}

bool LoggedSites::contains(std::string_view reference) const
{
    return !reference.empty() && m_sites.contains(Reference::siteKey(reference));
}

} // namespace zuz
