#pragma once

#include <chrono>

namespace zuz {

// A calendar date and a time of day, to the second.
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Seconds since 1970 of a UTC date-time, for the time between two readings of the clock.
inline long long secondsSinceEpoch(const DateTime& when)
{
    using namespace std::chrono;
    const sys_days day{year(when.year) / month(unsigned(when.month)) / unsigned(when.day)};
    return day.time_since_epoch().count() * 86'400LL + when.hour * 3'600LL + when.minute * 60LL +
           when.second;
}

// The system clock, in UTC and in local time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime utcNow() const = 0;
    virtual DateTime localNow() const = 0;
};

} // namespace zuz
