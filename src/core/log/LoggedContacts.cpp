#include "core/log/LoggedContacts.h"

#include "core/log/LogLineWriter.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace zuz {
namespace {

char capital(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Puts `value` in capitals at `at`, blank-padded to `width`; returns the next column.
char* put(char* at, std::string_view value, std::size_t width)
{
    const std::size_t kept = std::min(value.size(), width);
    for (std::size_t i = 0; i < kept; ++i)
        *at++ = capital(value[i]);
    for (std::size_t i = kept; i < width; ++i)
        *at++ = ' ';
    return at;
}

// The reference in its four-digit form ("FFF-25" is "FFF-0025"), built in place: every
// line of the log and of the file goes through here.
char* putReference(char* at, std::string_view reference, std::size_t width)
{
    const auto dash = reference.find('-');
    const std::size_t digits = dash == std::string_view::npos ? 4 : reference.size() - dash - 1;
    if (dash == std::string_view::npos || digits >= 4 || reference.size() + 4 - digits > width)
        return put(at, reference, width);
    char normalised[QsoRecord::ReferenceField.width];
    char* end = put(normalised, reference.substr(0, dash + 1), dash + 1);
    end = std::fill_n(end, 4 - digits, '0');
    end = put(end, reference.substr(dash + 1), digits);
    return put(at, std::string_view(normalised, std::size_t(end - normalised)), width);
}

// Half the slots at most are taken, so that a look-up seldom probes more than two.
constexpr std::size_t MaxLoad = 2;
constexpr std::size_t MinimumSlots = 64;
// The high half of a hash; the low half holds a key's index in a slot.
constexpr std::uint64_t TagMask = 0xFFFFFFFF00000000u;

std::uint64_t hashOf(const LoggedContacts::Key& key)
{
    return std::hash<std::string_view>{}(std::string_view(key.data(), key.size()));
}

} // namespace

LoggedContacts::Key LoggedContacts::key(std::string_view logLine)
{
    using R = QsoRecord;
    Key key;
    char* at = key.data();
    at = put(at, LogLineWriter::trimmedField(logLine, R::Callsign), R::Callsign.width);
    at = putReference(at, LogLineWriter::trimmedField(logLine, R::ReferenceField),
                      R::ReferenceField.width);
    at = put(at, LogLineWriter::field(logLine, R::Date), R::Date.width);
    at = put(at, LogLineWriter::field(logLine, R::Time), R::Time.width);
    at = put(at, LogLineWriter::trimmedField(logLine, R::Band), R::Band.width);
    put(at, LogLineWriter::trimmedField(logLine, R::Mode), R::Mode.width);
    return key;
}

void LoggedContacts::reserve(std::size_t contacts)
{
    m_keys.reserve(contacts);
    if (contacts * MaxLoad > m_slots.size())
        rehash(std::bit_ceil(contacts * MaxLoad));
}

bool LoggedContacts::add(std::string_view logLine)
{
    const Key contact = key(logLine);
    return insert(contact, hashOf(contact));
}

bool LoggedContacts::insert(const Key& key, std::uint64_t hash)
{
    if ((m_keys.size() + 1) * MaxLoad > m_slots.size())
        rehash(std::max<std::size_t>(MinimumSlots, m_slots.size() * 2));
    const std::uint64_t tag = hash & TagMask;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = m_slots[slot];
        if (held == 0) {
            m_keys.push_back(key);
            m_slots[slot] = tag | m_keys.size();
            return true;
        }
        if ((held & TagMask) == tag && m_keys[(held & ~TagMask) - 1] == key)
            return false;
    }
}

void LoggedContacts::rehash(std::size_t slots)
{
    m_slots.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::size_t index = 0; index < m_keys.size(); ++index) {
        const std::uint64_t hash = hashOf(m_keys[index]);
        std::size_t slot = hash & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = (hash & TagMask) | (index + 1);
    }
}

} // namespace zuz
