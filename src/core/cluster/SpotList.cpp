#include "core/cluster/SpotList.h"

namespace zuz::cluster {

void SpotList::add(const Spot& spot)
{
    m_all.push_front(spot);
    if (spot.isAwardSpot())
        m_award.push_front(spot);
}

void SpotList::trim()
{
    for (auto* spots : {&m_all, &m_award}) {
        while (spots->size() > m_capacity)
            spots->pop_back();
    }
}

} // namespace zuz::cluster
