#pragma once

#include <string_view>

namespace zuz {

// What a date typed in the log's form DD/MM/YY is worth: the form itself (two digits, "/",
// two digits, "/", two digits) and, once the form is right, whether that day exists.
enum class LogDate {
    Valid,
    Malformed,  // not DD/MM/YY: "1/1/16", "01/01/2016", "01-01-16"
    Impossible, // the form is right but the day does not exist: "31/02/24", "00/01/24"
};

// Every year the two digits stand for (the 1900s from 50 or 51 by the log's century
// rules, else the 2000s) is a leap year exactly when divisible by 4, 2000 included.
LogDate checkLogDate(std::string_view text);

} // namespace zuz
