#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The lines of a log as read: the file's bytes kept whole, with where each line starts
// and ends. A 100,000-contact log is then one allocation instead of one per line, which
// keeps loading it about as fast as reading it.
class LogLines {
public:
    LogLines() = default;
    // Lines of file content, split as textfile::splitLines does.
    explicit LogLines(std::string content);
    // Lines given one by one (tests, tools that build a log).
    explicit LogLines(const std::vector<std::string>& lines);

    std::size_t size() const { return m_spans.size(); }
    bool empty() const { return m_spans.empty(); }
    std::string_view operator[](std::size_t index) const;

private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };

    std::string m_content;
    std::vector<Span> m_spans;
};

} // namespace zuz
