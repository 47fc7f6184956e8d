/*
 * Reads a cluster address written as "host:port" and writes one back out. The last colon separates
 * the port. An IPv6 host must come in brackets; the brackets are stripped on reading and added
 * back by `text`.
 */
#include "core/cluster/ClusterAddress.h"

#include "core/common/FixedColumns.h"

#include <algorithm>

namespace zuz::cluster {

std::optional<ClusterAddress> ClusterAddress::parse(std::string_view text)
{
    text = columns::trimBlanks(text);
    // Splitting at the last colon lets "[::1]:7300" give host "::1" and port 7300. Without
    // brackets, "::1:7300" is refused.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = text.substr(0, colon);
    const std::string_view port = text.substr(colon + 1);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const bool hostFits = !host.empty() && host.find_first_of(" \t[]") == std::string_view::npos;
    // A colon left in the host is an IPv6 address, which must come in brackets.
    const bool bracketed = text.front() == '[';
    if (!hostFits || (host.find(':') != std::string_view::npos && !bracketed))
        return std::nullopt;
    // The limit of five digits keeps the number small before it is read. The range check then
    // refuses values such as "99999" and "0".
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), columns::isDigit))
        return std::nullopt;
    const long long number = columns::leadingNumber(port);
    if (number < 1 || number > 65535)
        return std::nullopt;
    return ClusterAddress{std::string(host), std::uint16_t(number)};
}

std::string ClusterAddress::text() const
{
    // A colon in the host can only come from a bracketed IPv6 address, so its brackets are
    // restored.
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

} // namespace zuz::cluster
