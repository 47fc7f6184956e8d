#pragma once

#include "core/log/QsoRecord.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zuz {

// Writes one log line at the end of a text being built: a line of blanks of the record's
// width, into which each field is put at its columns. The tools that rewrite a whole log
// build 100,000 lines at once; a string per field, as QsoRecord holds them, would cost
// them more than reading the file.
class LogLineWriter {
public:
    // Starts a new line of blanks at the end of `text`.
    explicit LogLineWriter(std::string& text);
    // Starts a new line at the end of `text` holding the fields of `logLine` as they are,
    // cut to the record's width; column 13, the repeat mark and the columns between fields
    // come out blank. Most lines a tool rewrites keep most of their fields: copying the
    // line whole and mending it costs far less than putting each field.
    LogLineWriter(std::string& text, std::string_view logLine);

    // The value left-aligned in the field's columns, cut to its width.
    void put(QsoRecord::Column column, std::string_view value);
    // The character at the 1-based column.
    void put(std::size_t column, char value);
    // The field's value moved to its first column, when it starts with blanks.
    void alignLeft(QsoRecord::Column column);

    // Ends the line with CR LF.
    void end();

    // The field of a log line as a view, blanks trimmed; empty beyond a short line.
    static std::string_view trimmedField(std::string_view line, QsoRecord::Column column);
    // The field of a log line as a view, untrimmed, cut where a short line ends.
    static std::string_view field(std::string_view line, QsoRecord::Column column);

private:
    std::string& m_text;
    std::size_t m_start;
};

} // namespace zuz
