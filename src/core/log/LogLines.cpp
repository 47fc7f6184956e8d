#include "log/LogLines.h"

#include <cstring>

namespace zuz {

LogLines::LogLines(std::string content)
    : m_content(std::move(content))
{
    m_spans.reserve(m_content.size() / 129 + 1);
    const char* const begin = m_content.data();
    const char* const end = begin + m_content.size();
    const char* start = begin;
    while (start < end) {
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end - start));
        const char* lineEnd = newline ? newline : end;
        const char* next = newline ? newline + 1 : end;
        if (lineEnd > start && lineEnd[-1] == '\r')
            --lineEnd;
        m_spans.push_back({std::size_t(start - begin), std::size_t(lineEnd - start)});
        start = next;
    }
}

LogLines::LogLines(const std::vector<std::string>& lines)
{
    for (const auto& line : lines) {
        m_spans.push_back({m_content.size(), line.size()});
        m_content += line;
        m_content += '\n';
    }
}

std::string_view LogLines::operator[](std::size_t index) const
{
    const Span& span = m_spans.at(index);
    return std::string_view(m_content).substr(span.start, span.length);
}

} // namespace zuz
