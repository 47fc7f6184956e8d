#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuz::cluster {

// Where a cluster listens, as the operator writes it: "host:port".
struct ClusterAddress {
    std::string host;
    std::uint16_t port = 0;

    // "host:port" with a port from 1 to 65535 and a host without blanks (an IPv6 address
    // in brackets, "[::1]:7300"); blanks around the whole are ignored. nullopt otherwise.
    static std::optional<ClusterAddress> parse(std::string_view text);

    // "host:port" again.
    std::string text() const;
};

} // namespace zuz::cluster
