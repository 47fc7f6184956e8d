/*
 * Builds fixed-width log lines in place at the end of a shared string. Construction appends a
 * blank line of QsoRecord::LineWidth and remembers where it starts. put and alignLeft then write
 * into that stretch by 1-based columns, and end() appends the line end. For each writer, end()
 * must therefore come last, with nothing else appended to the string in between.
 */
#include "core/log/LogLineWriter.h"

#include "core/common/FixedColumns.h"
#include "core/common/TextFile.h"

#include <algorithm>

namespace zuz {

LogLineWriter::LogLineWriter(std::string& text)
    : m_text(text)
    , m_start(text.size())
{
    // m_start is an index, not an iterator, so it stays valid when this append reallocates the
    // string.
    m_text.append(QsoRecord::LineWidth, ' ');
}

LogLineWriter::LogLineWriter(std::string& text, std::string_view logLine)
    : LogLineWriter(text)
{
    using R = QsoRecord;
    const auto after = [](R::Column field) {
        return field.start + field.width;
    };
    // These columns are forced blank: the filler and repeat-mark columns, the first column after
    // each field, and the one after the QSL-received mark.
    const std::size_t noField[] = {R::Filler.start,         R::RepeatMark.start, after(R::Date),
                                   after(R::Time),          after(R::Mode),      after(R::Band),
                                   after(R::RstReceived),   after(R::RstSent),   after(R::SiteName),
                                   R::QslReceivedColumn + 1};
    // A line shorter than LineWidth leaves the remaining columns blank; a longer one is cut.
    std::copy_n(logLine.data(), std::min(logLine.size(), R::LineWidth),
                m_text.begin() + std::ptrdiff_t(m_start));
    for (const std::size_t column : noField)
        put(column, ' ');
}

void LogLineWriter::put(QsoRecord::Column column, std::string_view value)
{
    // A shorter value leaves the field's later columns as they were: putting "AB" into a field
    // holding "XYZW" gives "ABZW".
    const std::size_t length = std::min(value.size(), column.width);
    std::copy_n(value.data(), length, m_text.begin() + std::ptrdiff_t(m_start + column.start - 1));
}

void LogLineWriter::put(std::size_t column, char value)
{
    // There is no bounds check, so the column must lie within 1..LineWidth.
    m_text[m_start + column - 1] = value;
}

void LogLineWriter::alignLeft(QsoRecord::Column column)
{
    const auto first = m_text.begin() + std::ptrdiff_t(m_start + column.start - 1);
    const auto last = first + std::ptrdiff_t(column.width);
    const auto value = std::find_if(first, last, [](char c) { return c != ' '; });
    // Example: "  20m  " in seven columns becomes "20m    ". An all-blank field stays blank,
    // because nothing is copied and the fill covers it.
    if (value != first)
        std::fill(std::copy(value, last, first), last, ' ');
}

void LogLineWriter::end()
{
    m_text += textfile::LineEnd;
}

std::string_view LogLineWriter::field(std::string_view line, QsoRecord::Column column)
{
    const std::size_t offset = column.start - 1;
    // A field that starts past the end of a short line is empty; substr cuts the width to what
    // remains.
    return offset < line.size() ? line.substr(offset, column.width) : std::string_view{};
}

std::string_view LogLineWriter::trimmedField(std::string_view line, QsoRecord::Column column)
{
    return columns::trimBlanks(field(line, column));
}

} // namespace zuz
