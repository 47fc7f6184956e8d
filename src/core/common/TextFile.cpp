#include "common/TextFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zuz::textfile {

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return splitLines(content);
}

std::vector<std::string> splitLines(std::string_view content)
{
    std::vector<std::string> lines;
    lines.reserve(content.size() / 128 + 1);
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
        if (end == std::string_view::npos)
            end = content.size();
        if (end > start && content[end - 1] == '\r')
            --end;
        lines.emplace_back(content.substr(start, end - start));
        start = next;
    }
    return lines;
}

bool appendLine(const std::filesystem::path& path, std::string_view line)
{
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << LineEnd;
    out.flush();
    return bool(out);
}

bool replaceAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                       const std::vector<std::string>& lines)
{
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& line : lines)
            out << line << LineEnd;
        out.flush();
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace zuz::textfile
