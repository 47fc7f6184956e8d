/*
 * Tells a callsign prompt from other cluster text by how it ends and which words it holds.
 */
#include "core/cluster/ClusterLogin.h"

#include <string>

namespace zuz::cluster {

bool asksForCallsign(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        lower += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    while (!lower.empty() && (lower.back() == ' ' || lower.back() == '\t'))
        lower.pop_back();
    // Once trailing blanks and tabs are dropped, the text must end in ':' or '>'. So "Your
    // callsign >" passes, but "call me." fails even though it holds "call".
    if (lower.empty() || (lower.back() != ':' && lower.back() != '>'))
        return false;
    return lower.find("login") != std::string::npos || lower.find("call") != std::string::npos;
}

} // namespace zuz::cluster
