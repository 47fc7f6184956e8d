#pragma once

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

// The system clock, in UTC and in local time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime utcNow() const = 0;
    virtual DateTime localNow() const = 0;
};

} // namespace zuz
