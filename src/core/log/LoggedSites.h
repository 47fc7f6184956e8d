#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace zuz {

// The sites a log holds, for telling at once whether a site is in it: a spot must not
// read the log, and a list of spots asks for every row it paints. Built again whenever
// the log changes. A site counts as in the log when FindContactedSite would find it.
class LoggedSites {
public:
    // Adds the site of one log line (its reference field).
    void addLogLine(std::string_view logLine);

    bool contains(std::string_view reference) const;

    std::size_t size() const { return m_sites.size(); }

private:
    std::unordered_set<std::string> m_sites; // Reference::siteKey of each site
};

} // namespace zuz
