#pragma once

#include "core/log/QsoRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zuz {

// The contacts a log holds, each known by what makes two records the same contact: the
// callsign, the site (references compared in their four-digit form), the date, the minute,
// the band and the mode; letter case does not count. An import adds a record only when it
// is not here yet, so that a file imported twice, or two files that overlap, add each
// contact once. A hash table with open addressing: each look-up costs the same however long
// the log, and a contact costs its key and one slot, with no allocation of its own, so that
// keying a 100,000-contact log and a 100,000-record file stays well under the import's
// own time.
class LoggedContacts {
public:
    // The fields that make a contact, each in its columns and in capitals, the reference
    // in its four-digit form: equal for two log lines exactly when they are the same
    // contact. Fixed columns need no separator, and a key needs no memory of its own.
    static constexpr std::size_t KeyWidth =
        QsoRecord::Callsign.width + QsoRecord::ReferenceField.width + QsoRecord::Date.width +
        QsoRecord::Time.width + QsoRecord::Band.width + QsoRecord::Mode.width;
    using Key = std::array<char, KeyWidth>;

    // Room for `contacts` contacts without growing the table.
    void reserve(std::size_t contacts);

    // Adds the contact of one log line; false when it was already here.
    bool add(std::string_view logLine);

    std::size_t size() const { return m_keys.size(); }

    static Key key(std::string_view logLine);

private:
    // Adds `key` with its hash; false when it was already here.
    bool insert(const Key& key, std::uint64_t hash);
    // The table at `slots` slots (a power of two), every key placed again.
    void rehash(std::size_t slots);

    std::vector<Key> m_keys;
    // Empty (0), or the high half of a key's hash over its index in m_keys plus one: most
    // keys that differ are told apart without being read.
    std::vector<std::uint64_t> m_slots;
};

} // namespace zuz
