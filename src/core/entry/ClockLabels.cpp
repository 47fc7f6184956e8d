/*
 * Formats a DateTime's fields as fixed-width text: two-digit day, month, year, hour and minute,
 * joined by "/" or ":", with a " Utc" or " Loc" suffix on the clock labels.
 */
#include "core/entry/ClockLabels.h"

namespace zuz::clocklabels {
namespace {

// Keeps only the last two decimal digits, zero-padded: 7 gives "07", 123 gives "23".
std::string twoDigits(int value)
{
    return {char('0' + value / 10 % 10), char('0' + value % 10)};
}

} // namespace

std::string hoursMinutes(const DateTime& at)
{
    return twoDigits(at.hour) + ":" + twoDigits(at.minute);
}

std::string date(const DateTime& at)
{
    return twoDigits(at.day) + "/" + twoDigits(at.month) + "/" + twoDigits(at.year % 100);
}

std::string utcTime(const DateTime& at)
{
    return hoursMinutes(at) + " Utc";
}

std::string localTime(const DateTime& at)
{
    return hoursMinutes(at) + " Loc";
}

} // namespace zuz::clocklabels
