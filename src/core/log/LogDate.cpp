/*
 * Classifies a typed date in two stages. hasLogDateForm first checks the exact eight-character
 * DD/MM/YY shape. Only then are day, month and year read as two-digit numbers, and the day is
 * checked against the length of its month.
 */
#include "core/log/LogDate.h"

#include "core/common/FixedColumns.h"

#include <initializer_list>

namespace zuz {
namespace {

int twoDigitValue(std::string_view text, std::size_t index)
{
    // Called only after hasLogDateForm has checked that both characters are digits, so neither a
    // digit check nor a bounds check is needed here.
    return (text[index] - '0') * 10 + (text[index + 1] - '0');
}

bool hasLogDateForm(std::string_view text)
{
    if (text.size() != 8 || text[2] != '/' || text[5] != '/')
        return false;
    for (const std::size_t digit : {0, 1, 3, 4, 6, 7}) {
        if (!columns::isDigit(text[digit]))
            return false;
    }
    return true;
}

int daysInMonth(int month, int twoDigitYear)
{
    switch (month) {
    case 2:
        // The year 00 counts as a leap year, so "29/02/00" is Valid while "29/02/01" is
        // Impossible.
        return twoDigitYear % 4 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

} // namespace

LogDate checkLogDate(std::string_view text)
{
    if (!hasLogDateForm(text))
        return LogDate::Malformed;
    const int day = twoDigitValue(text, 0);
    const int month = twoDigitValue(text, 3);
    const int year = twoDigitValue(text, 6);
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return LogDate::Impossible;
    return LogDate::Valid;
}

} // namespace zuz
