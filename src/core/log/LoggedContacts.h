#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zuz {

// The contacts a log holds, each known by what makes two records the same contact: the
// callsign, the site (references compared in their four-digit form), the date, the minute,
// the band and the mode; letter case does not count. An import adds a record only when it
// is not here yet, so that a file imported twice, or two files that overlap, add each
// contact once. A hash set: each look-up costs the same, however long the log.
class LoggedContacts {
public:
    // Room for `contacts` contacts without growing the set.
    void reserve(std::size_t contacts) { m_contacts.reserve(contacts); }

    // Adds the contact of one log line; false when it was already here.
    bool add(std::string_view logLine);

    std::size_t size() const { return m_contacts.size(); }

    // The key of a log line's contact: equal for two lines exactly when they are the same
    // contact.
    static std::string key(std::string_view logLine);

private:
    std::unordered_set<std::string> m_contacts;
};

} // namespace zuz
