#pragma once

#include "core/log/LogFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The chronological sort of the whole log, run from the menu and after every ADIF import.
//
// Lines are ordered by date and time, two-digit years from 50 to 99 being the 1900s. Lines
// of the same minute follow the text of the rest of their list line (callsign, reference,
// mode, band, reports, site name, QSL flags) compared byte by byte with letter case
// ignored, so "/" and digits come before letters; lines equal in all that keep their
// order. Every sorted line is written back as the list shows it: " ZUZ " in columns 13-17,
// the reference in its four-digit form, no repeat mark, fields without leading blanks.
//
// A line whose date or time has a non-digit where a digit must be cannot be placed in
// time. Rather than guess (a wrong century or a wrong day would bury it), such lines go
// after all the dated ones, in the order they had, exactly as written: the operator finds
// them together at the end of the list, and nothing of them is lost or altered.
class LogSort {
public:
    static std::vector<std::string> sortedLines(const std::vector<std::string>& lines);

    // The sorted log as file content, each line ended by CR LF.
    static std::string sortedText(const std::vector<std::string_view>& lines);

    // Replaces the log with `lines` sorted, unless that gives `current`, the log's content.
    static LogChange writeSortedLog(const LogFile& log, const std::vector<std::string_view>& lines,
                                    std::string_view current);

    // Sorts the log file; the sorted log replaces it through its temporary file. A missing
    // log stays missing, and a log already sorted is not rewritten.
    static LogChange SortLog(const LogFile& log);
};

} // namespace zuz
