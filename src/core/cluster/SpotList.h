#pragma once

#include "core/cluster/Spot.h"

#include <cstddef>
#include <deque>

namespace zuz::cluster {

// The spots received, newest first, and among them the award spots. Each view keeps its
// newest `capacity` spots, so that the rarer award spots outlive the others.
class SpotList {
public:
    static constexpr std::size_t DefaultCapacity = 500;

    explicit SpotList(std::size_t capacity = DefaultCapacity)
        : m_capacity(capacity)
    {
    }

    std::size_t capacity() const { return m_capacity; }

    // Puts the spot first; a view may then hold one spot beyond its capacity until
    // trimmed, so that a list model can tell the new row and the dropped one apart.
    void add(const Spot& spot);
    // Drops from each view its spots beyond the capacity, the oldest.
    void trim();

    // Every spot, or the award spots only.
    const std::deque<Spot>& shown(bool awardOnly) const { return awardOnly ? m_award : m_all; }

private:
    std::size_t m_capacity;
    std::deque<Spot> m_all;
    std::deque<Spot> m_award;
};

} // namespace zuz::cluster
