#pragma once

#include "core/cluster/Spot.h"
#include "core/cluster/SpotMark.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuz::cluster {

// One activation heard on the cluster: a callsign on a site and a band, with its latest
// spot and how often it was spotted. Times are seconds of the program's clock.
struct Activation {
    Spot spot; // the latest
    int count = 1;
    long long firstHeard = 0;
    long long lastHeard = 0;
    std::uint64_t sequence = 0; // the order of its latest spot among all those received
    SpotMark mark = SpotMark::None;

    // Past half its age, a row fades: the activation may be over.
    bool fadedAt(long long now, long long ageSeconds) const
    {
        return 2 * (now - lastHeard) > ageSeconds;
    }
};

// The activations heard, one row each: a spot of the same callsign, site and band updates
// its row rather than adding one. The award activations and the others each keep at most
// `capacity` rows, so that the rarer award spots outlive the others.
class SpotList {
public:
    static constexpr std::size_t DefaultCapacity = 500;

    explicit SpotList(std::size_t capacity = DefaultCapacity)
        : m_capacity(capacity)
    {
    }

    // The row of the activation `spot` belongs to; nullopt when it has none yet.
    std::optional<std::size_t> rowOf(const Spot& spot) const;
    // The same, by the key `keyOf` gives.
    std::optional<std::size_t> rowOf(std::string_view key) const;
    static std::string keyOf(const Spot& spot);

    // A new activation, as the last row.
    void append(const Spot& spot, SpotMark mark, long long now);
    // A new spot of the activation of `row`: its time, frequency, comment and mode, counted.
    void update(std::size_t row, const Spot& spot, SpotMark mark, long long now);
    void setMark(std::size_t row, SpotMark mark) { m_rows.at(row)->mark = mark; }

    // The oldest row of a kind (award or other) that holds more than the capacity.
    std::optional<std::size_t> rowBeyondCapacity() const;
    // The rows not heard for longer than `ageSeconds`, the last row first.
    std::vector<std::size_t> rowsOlderThan(long long ageSeconds, long long now) const;
    void remove(std::size_t row);

    std::size_t size() const { return m_rows.size(); }
    const Activation& row(std::size_t row) const { return *m_rows.at(row); }
    std::size_t capacity() const { return m_capacity; }

private:
    std::size_t m_capacity;
    // Each row on its own, so that a row removed moves only pointers.
    std::vector<std::unique_ptr<Activation>> m_rows;
    // The activation of each key; its row is found among the rows' pointers, so that a
    // row removed renumbers nothing.
    std::unordered_map<std::string, const Activation*> m_activationOfKey;
    std::size_t m_awardRows = 0;
    std::uint64_t m_received = 0;
};

} // namespace zuz::cluster
