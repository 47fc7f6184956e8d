#include "core/cluster/SpotList.h"

#include <algorithm>

namespace zuz::cluster {

std::string SpotList::keyOf(const Spot& spot)
{
    return spot.callsign + '\t' + spot.reference + '\t' + spot.band;
}

std::optional<std::size_t> SpotList::rowOf(const Spot& spot) const
{
    return rowOf(keyOf(spot));
}

std::optional<std::size_t> SpotList::rowOf(std::string_view key) const
{
    const auto found = m_rowOfKey.find(std::string(key));
    return found == m_rowOfKey.end() ? std::nullopt : std::optional(found->second);
}

void SpotList::append(const Spot& spot, SpotMark mark, long long now)
{
    m_rowOfKey.emplace(keyOf(spot), m_rows.size());
    m_rows.push_back({spot, 1, now, now, ++m_received, mark});
    m_awardRows += spot.isAwardSpot() ? 1 : 0;
}

void SpotList::update(std::size_t row, const Spot& spot, SpotMark mark, long long now)
{
    Activation& activation = m_rows.at(row);
    activation.spot = spot;
    ++activation.count;
    activation.lastHeard = now;
    activation.sequence = ++m_received;
    activation.mark = mark;
}

std::optional<std::size_t> SpotList::rowBeyondCapacity() const
{
    const bool award = m_awardRows > m_capacity;
    if (!award && m_rows.size() - m_awardRows <= m_capacity)
        return std::nullopt;
    std::optional<std::size_t> oldest;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].spot.isAwardSpot() == award &&
            (!oldest || m_rows[row].sequence < m_rows[*oldest].sequence))
            oldest = row;
    }
    return oldest;
}

std::vector<std::size_t> SpotList::rowsOlderThan(long long ageSeconds, long long now) const
{
    std::vector<std::size_t> old;
    for (std::size_t row = m_rows.size(); row-- > 0;) {
        if (now - m_rows[row].lastHeard > ageSeconds)
            old.push_back(row);
    }
    return old;
}

void SpotList::remove(std::size_t row)
{
    m_awardRows -= m_rows.at(row).spot.isAwardSpot() ? 1 : 0;
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(row));
    // The rows after it moved up one.
    m_rowOfKey.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rowOfKey.emplace(keyOf(m_rows[i].spot), i);
}

} // namespace zuz::cluster
