/*
 * Keeps a log's text in one string plus a start and length for each line. operator[] returns views
 * into that string, so a view stays usable only while its LogLines object lives unchanged.
 */
#include "core/log/LogLines.h"

#include "core/common/TextFile.h"

namespace zuz {

LogLines::LogLines(std::string content)
    : m_content(std::move(content))
{
    m_spans.reserve(m_content.size() / 129 + 1);
    const std::string_view text = m_content;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t next = 0;
        const std::size_t end = textfile::lineEnd(text, start, next);
        m_spans.push_back({start, end - start});
        start = next;
    }
}

LogLines::LogLines(const std::vector<std::string>& lines)
{
    for (const auto& line : lines) {
        m_spans.push_back({m_content.size(), line.size()});
        m_content += line;
        // Each line is ended with '\n' in the buffer, but a span never includes it.
        m_content += '\n';
    }
}

std::string_view LogLines::operator[](std::size_t index) const
{
    // at() throws std::out_of_range for an index past the last line.
    const Span& span = m_spans.at(index);
    return std::string_view(m_content).substr(span.start, span.length);
}

} // namespace zuz
