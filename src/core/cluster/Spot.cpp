/*
 * Formats a spot's time and frequency as text.
 */
#include "core/cluster/Spot.h"

#include <cstdio>

namespace zuz::cluster {

std::string Spot::utcTime() const
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hours % 100, minutes % 100);
    return text;
}

std::string Spot::kilohertz() const
{
    std::string text = std::to_string(hertz / 1000);
    // Adding 1000 and dropping the first digit pads the remainder to three digits. For 14025000 Hz
    // it gives "000", trimmed to "0", so the result is "14025.0".
    std::string decimals = std::to_string(1000 + hertz % 1000).substr(1);
    while (decimals.size() > 1 && decimals.back() == '0')
        decimals.pop_back();
    return text + '.' + decimals;
}

} // namespace zuz::cluster
