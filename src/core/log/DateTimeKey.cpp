/*
 * Turns a DD/MM/YY date and an HH:MM time into one integer, YYYYMMDDhhmm, whose numeric order is
 * the order in time. It gives nullopt when any two-digit part is not digits. The century comes
 * from the pivot, and the caller picks the pivot for inserting or for sorting.
 */
#include "core/log/DateTimeKey.h"

#include "core/common/FixedColumns.h"

#include <initializer_list>

namespace zuz {
namespace {

// The two-digit number at `index` (0-based), or -1 when either character is not a digit.
int twoDigits(std::string_view text, std::size_t index)
{
    if (text.size() < index + 2 || !columns::isDigit(text[index]) ||
        !columns::isDigit(text[index + 1]))
        return -1;
    return (text[index] - '0') * 10 + (text[index + 1] - '0');
}

} // namespace

std::optional<long long> dateTimeKey(std::string_view date, std::string_view time,
                                     CenturyPivot pivot)
{
    // The parts are read at fixed positions 0, 3 and 6 of the date and 0 and 3 of the time; the
    // separators between them are not checked.
    const int day = twoDigits(date, 0);
    const int month = twoDigits(date, 3);
    const int year = twoDigits(date, 6);
    const int hours = twoDigits(time, 0);
    const int minutes = twoDigits(time, 3);
    for (const int part : {day, month, year, hours, minutes}) {
        if (part < 0)
            return std::nullopt;
    }
    // With the Sort pivot 50, year 50 becomes 1950 and 49 becomes 2049. So 02/03/24 14:05 gives
    // 202403021405.
    const int fullYear = year + (year >= int(pivot) ? 1900 : 2000);
    long long key = fullYear;
    for (const int part : {month, day, hours, minutes})
        key = key * 100 + part;
    return key;
}

} // namespace zuz
