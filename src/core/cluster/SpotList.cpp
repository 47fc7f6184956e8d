/*
 * Keeps one row per callsign, reference and band, plus a map from that key to the row's object.
 * The caller looks a spot up with rowOf, then calls update or append. It trims with
 * rowBeyondCapacity or rowsOlderThan, each followed by remove, which keeps the map and the award
 * count in step.
 */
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
    const auto found = m_activationOfKey.find(std::string(key));
    if (found == m_activationOfKey.end())
        return std::nullopt;
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& activation) {
        return activation.get() == found->second;
    });
    return std::size_t(row - m_rows.begin());
}

void SpotList::append(const Spot& spot, SpotMark mark, long long now)
{
    m_rows.push_back(
        std::make_unique<Activation>(Activation{spot, 1, now, now, ++m_received, mark}));
    m_activationOfKey.emplace(keyOf(spot), m_rows.back().get());
    m_awardRows += spot.isAwardSpot() ? 1 : 0;
}

void SpotList::update(std::size_t row, const Spot& spot, SpotMark mark, long long now)
{
    Activation& activation = *m_rows.at(row);
    activation.spot = spot;
    ++activation.count;
    activation.lastHeard = now;
    activation.sequence = ++m_received;
    activation.mark = mark;
}

std::optional<std::size_t> SpotList::rowBeyondCapacity() const
{
    // Award rows are checked first: when they exceed the capacity, the oldest award row is
    // returned. Otherwise the oldest other row is returned, if the others exceed it. With capacity
    // 500 and 501 award rows, the award row with the smallest sequence comes back.
    const bool award = m_awardRows > m_capacity;
    if (!award && m_rows.size() - m_awardRows <= m_capacity)
        return std::nullopt;
    std::optional<std::size_t> oldest;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row]->spot.isAwardSpot() == award &&
            (!oldest || m_rows[row]->sequence < m_rows[*oldest]->sequence))
            oldest = row;
    }
    return oldest;
}

std::vector<std::size_t> SpotList::rowsOlderThan(long long ageSeconds, long long now) const
{
    std::vector<std::size_t> old;
    // Rows are listed from the last down, so that removing them in this order leaves the indices
    // still to come unchanged.
    for (std::size_t row = m_rows.size(); row-- > 0;) {
        if (now - m_rows[row]->lastHeard > ageSeconds)
            old.push_back(row);
    }
    return old;
}

void SpotList::remove(std::size_t row)
{
    m_awardRows -= m_rows.at(row)->spot.isAwardSpot() ? 1 : 0;
    m_activationOfKey.erase(keyOf(m_rows[row]->spot));
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(row));
}

} // namespace zuz::cluster
