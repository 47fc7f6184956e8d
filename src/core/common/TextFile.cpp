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
    FileReplacement replacement(target, temporary);
    replacement.write(content);
    return replacement.finish() != FileReplacement::Result::Failed;
}

FileReplacement::FileReplacement(std::filesystem::path target, std::filesystem::path temporary,
                                 std::optional<std::string_view> current)
    : m_target(std::move(target))
    , m_temporary(std::move(temporary))
    , m_current(current)
{
    m_buffer.reserve(ChunkSize + 1024);
}

FileReplacement::~FileReplacement()
{
    if (!m_finished)
        discard();
}

void FileReplacement::write(std::string_view piece)
{
    if (piece.size() < ChunkSize) {
        m_buffer += piece;
        handOnIfFull();
        return;
    }
    // A large piece goes on as it is rather than through the buffer.
    handOnBuffer();
    handOn(piece);
}

void FileReplacement::handOnBuffer()
{
    handOn(m_buffer);
    m_buffer.clear();
}

void FileReplacement::handOn(std::string_view piece)
{
    if (m_failed || piece.empty())
        return;
    if (!m_file && m_current && m_current->substr(m_unchanged).starts_with(piece)) {
        m_unchanged += piece.size();
        return;
    }
    if (ensureOpen())
        put(piece);
}

// Opens the temporary file and writes the part of the current content the output has
// matched so far.
bool FileReplacement::ensureOpen()
{
    if (m_file || m_failed)
        return !m_failed;
    m_file.reset(std::fopen(m_temporary.c_str(), "wb"));
    if (!m_file) {
        m_failed = true;
        return false;
    }
    if (m_current)
        put(m_current->substr(0, m_unchanged));
    return !m_failed;
}

void FileReplacement::put(std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size())
        m_failed = true;
}

bool FileReplacement::close()
{
    std::FILE* file = m_file.release();
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    return std::fclose(file) == 0 && flushed;
}

void FileReplacement::discard()
{
    if (m_file)
        close();
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

FileReplacement::Result FileReplacement::finish()
{
    handOnBuffer();
    if (!m_failed && !m_file && m_current && m_unchanged == m_current->size()) {
        m_finished = true;
        return Result::Unchanged;
    }
    // An output that is only the start of the current content, or empty, still replaces it.
    // (On a failed write, ensureOpen() is false and discard() closes the file.)
    if (!ensureOpen() || !close()) {
        discard();
        m_finished = true;
        return Result::Failed;
    }
    std::error_code error;
    std::filesystem::rename(m_temporary, m_target, error);
    m_finished = true;
    if (error) {
        discard();
        return Result::Failed;
    }
    return Result::Replaced;
}

bool replaceAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                       const std::vector<std::string>& lines)
{
    FileReplacement replacement(target, temporary);
    for (const auto& line : lines) {
        replacement.text() += line;
        replacement.text() += LineEnd;
        replacement.handOnIfFull();
    }
    return replacement.finish() != FileReplacement::Result::Failed;
}

} // namespace zuz::textfile
