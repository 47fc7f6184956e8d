#pragma once

#include <string_view>

namespace zuz::cluster {

// True when the text a cluster has sent without a line end (or as a line of its own) asks
// for the callsign: "login:", "Please enter your call:", "Your callsign >".
bool asksForCallsign(std::string_view text);

} // namespace zuz::cluster
