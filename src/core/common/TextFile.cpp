#include "common/TextFile.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace zuz::textfile {
namespace {

// The lines of `content` without their line ends, as strings or as views.
template <typename Line> std::vector<Line> split(std::string_view content)
{
    std::vector<Line> lines;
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

} // namespace

std::optional<std::string> readAll(const std::filesystem::path& path)
{
    // stdio reports a read error (a folder in place of the file, a failing disk) through
    // ferror, where a stream iterator would silently stop as if at the end.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"),
                                                            &std::fclose);
    if (!file)
        return std::nullopt;
    // Read straight into a string of the file's size: growing it, or going through a
    // buffer, would copy a large log again.
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(path, unknownSize);
    std::string content(unknownSize ? 0 : std::size_t(size), '\0');
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path)
{
    const auto content = readAll(path);
    if (!content)
        return std::nullopt;
    return splitLines(*content);
}

std::vector<std::string> splitLines(std::string_view content)
{
    return split<std::string>(content);
}

std::vector<std::string_view> splitLineViews(std::string_view content)
{
    return split<std::string_view>(content);
}

bool appendLine(const std::filesystem::path& path, std::string_view line)
{
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << LineEnd;
    out.flush();
    return bool(out);
}

bool writeAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                     std::string_view content)
{
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), std::streamsize(content.size()));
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

bool replaceAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                       const std::vector<std::string>& lines)
{
    std::string content;
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + LineEnd.size();
    content.reserve(size);
    for (const auto& line : lines) {
        content += line;
        content += LineEnd;
    }
    return writeAtomically(target, temporary, content);
}

} // namespace zuz::textfile
