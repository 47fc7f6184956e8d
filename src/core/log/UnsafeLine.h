#pragma once

#include "core/texts/Language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// A line of a log that the tools rewriting every line (sort, site-name refresh, ADIF
// import) would damage: they put each line back into the record's 127 fixed columns of
// Windows-1252, so a longer line loses its end (blanks apart), and a line written in UTF-8 by
// another program has its accented letters counted twice and its QSL flags moved. Such a log is
// never rewritten; the operator is told the first such line, to mend it.
struct UnsafeLine {
    enum class Reason { ByteOrderMark, Utf8, TooLong };

    std::size_t number = 0; // 1-based
    Reason reason = Reason::TooLong;
    std::string text; // the line as the operator reads it, UTF-8

    // The first unsafe line of log content, if any.
    static std::optional<UnsafeLine> firstIn(std::string_view content);

    // "Line 3: ..." in `language`, naming the line and why.
    std::string describe(Language language) const;
};

} // namespace zuz
