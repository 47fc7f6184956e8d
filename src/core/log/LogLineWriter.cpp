#include "log/LogLineWriter.h"

#include "common/FixedColumns.h"
#include "common/TextFile.h"

#include <algorithm>

namespace zuz {

LogLineWriter::LogLineWriter(std::string& text)
    : m_text(text)
    , m_start(text.size())
{
    m_text.append(QsoRecord::LineWidth, ' ');
}

void LogLineWriter::put(QsoRecord::Column column, std::string_view value)
{
    const std::size_t length = std::min(value.size(), column.width);
    std::copy_n(value.data(), length, m_text.begin() + std::ptrdiff_t(m_start + column.start - 1));
}

void LogLineWriter::put(std::size_t column, char value)
{
    m_text[m_start + column - 1] = value;
}

void LogLineWriter::end()
{
    m_text += textfile::LineEnd;
}

std::string_view LogLineWriter::field(std::string_view line, QsoRecord::Column column)
{
    const std::size_t offset = column.start - 1;
    return offset < line.size() ? line.substr(offset, column.width) : std::string_view{};
}

std::string_view LogLineWriter::trimmedField(std::string_view line, QsoRecord::Column column)
{
    return columns::trimBlanks(field(line, column));
}

} // namespace zuz
