#include "core/common/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuz::textfile {
namespace {

// The lines of `content` without their line ends, as strings or as views.
template <typename Line> std::vector<Line> split(std::string_view content)
{
    std::vector<Line> lines;
    lines.reserve(content.size() / 128 + 1);
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t next = 0;
        const std::size_t end = lineEnd(content, start, next);
        lines.emplace_back(content.substr(start, end - start));
        start = next;
    }
    return lines;
}

// The file's mode, owner and group given to the new file that replaces it.
void keepModeAndOwner(int descriptor, const std::filesystem::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return;
    // Root gives the file back to its owner; another writer keeps at least the group when
    // he is in it. Either way the mode follows, once the owner can no longer clear it.
    [[maybe_unused]] const bool owned = ::fchown(descriptor, old.st_uid, old.st_gid) == 0 ||
                                        ::fchown(descriptor, ::geteuid(), old.st_gid) == 0;
    [[maybe_unused]] const bool moded = ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

// Where a rewrite of `target` puts its file: where a symbolic link points.
std::filesystem::path replacedFile(const std::filesystem::path& target)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error))
        return target;
    const auto resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

constexpr std::string_view TemporaryInfix = ".tmp-";
constexpr std::size_t TemporarySuffixLength = 8;

// A file beside `target` created for this writer alone (O_EXCL under a random name), so
// that two programs rewriting files of one folder never share a temporary file. Its mode
// follows the umask until it is given the target's. On failure errno tells why.
std::FILE* createTemporaryBeside(const std::filesystem::path& target,
                                 std::filesystem::path& temporary)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(TemporaryInfix);
        for (std::size_t i = 0; i < TemporarySuffixLength; ++i)
            suffix += Letters[random() % (sizeof Letters - 1)];
        temporary = target;
        temporary += suffix;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (std::FILE* file = ::fdopen(fd, "wb"))
                return file;
            const int error = errno;
            ::close(fd);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            errno = error;
            return nullptr;
        }
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// Makes a rename in `folder` survive a power cut: the folder's entry is flushed to disk.
bool syncFolder(const std::filesystem::path& folder)
{
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

FileResult<std::string> readAll(const std::filesystem::path& path,
                                std::optional<std::uintmax_t> limitBytes)
{
    const auto unreadable = [&path](int error) {
        return FileError::fromErrno(error, FileError::Cause::Unreadable, path);
    };
    // Opened without waiting, so that a pipe cannot block here; what it is, is then asked of
    // the open file itself, which cannot change under the question.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return unreadable(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return unreadable(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        // A folder says so in the system's words, as reading one would.
        return S_ISDIR(status.st_mode) ? unreadable(EISDIR) : FileError::notRegular(path);
    }
    const auto size = std::uintmax_t(status.st_size);
    if (limitBytes && size > *limitBytes) {
        ::close(descriptor);
        return FileError::tooLarge(path, *limitBytes);
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // stdio reports a read error (a failing disk) through ferror, where a stream iterator
    // would silently stop as if at the end.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(::fdopen(descriptor, "rb"),
                                                            &std::fclose);
    if (!file) {
        const int error = errno;
        ::close(descriptor);
        return unreadable(error);
    }
    // Read straight into a string of the file's size: growing it, or going through a
    // buffer, would copy a large log again.
    std::string content(std::size_t(size), '\0');
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        content.append(buffer, count);
        // A file that grows while it is read stays within the limit all the same.
        if (limitBytes && content.size() > *limitBytes)
            return FileError::tooLarge(path, *limitBytes);
    }
    if (std::ferror(file.get()))
        return unreadable(errno);
    return content;
}

FileResult<std::vector<std::string>> readLines(const std::filesystem::path& path)
{
    auto content = readAll(path);
    if (!content)
        return content.error();
    return splitLines(*content);
}

std::size_t lineEnd(std::string_view content, std::size_t start, std::size_t& next)
{
    const char* const begin = content.data();
    const std::size_t left = content.size() - start;
    const auto* newline = static_cast<const char*>(std::memchr(begin + start, '\n', left));
    std::size_t end = newline ? std::size_t(newline - begin) : content.size();
    // A CR alone ends a line too: the first CR of the line is its end.
    if (const auto* cr = static_cast<const char*>(std::memchr(begin + start, '\r', end - start))) {
        const auto at = std::size_t(cr - begin);
        next = at + 1 == end && newline ? end + 1 : at + 1;
        return at;
    }
    next = newline ? end + 1 : end;
    return end;
}

void removeStaleTemporaries(const std::filesystem::path& target)
{
    const std::filesystem::path file = replacedFile(target);
    const std::string prefix = file.filename().string() + std::string(TemporaryInfix);
    std::error_code error;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // Stepped with an error code: a folder that cannot be listed leaves the files be.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored; // a file that cannot go stays, and the next one is tried
        if (name.size() == prefix.size() + TemporarySuffixLength && name.starts_with(prefix) &&
            entry->is_regular_file(ignored)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

std::vector<std::string> splitLines(std::string_view content)
{
    return split<std::string>(content);
}

std::vector<std::string_view> splitLineViews(std::string_view content)
{
    return split<std::string_view>(content);
}

FileWritten appendLine(const std::filesystem::path& path, std::string_view line)
{
    const auto unwritable = [&path](int error) {
        return FileError::fromErrno(error, FileError::Cause::Unwritable, path);
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return unwritable(errno);
    std::string bytes(line);
    bytes += LineEnd;
    std::string_view left = bytes;
    int error = 0;
    while (!left.empty() && error == 0) {
        const ssize_t written = ::write(fd, left.data(), left.size());
        if (written > 0)
            left.remove_prefix(std::size_t(written));
        else if (written < 0 && errno != EINTR)
            error = errno;
        else if (written == 0)
            error = ENOSPC;
    }
    // Told saved, the contact is on the disk.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return unwritable(error);
    return {};
}

FileWritten writeAtomically(const std::filesystem::path& target, std::string_view content)
{
    FileReplacement replacement(target);
    replacement.write(content);
    return replacement.finishWrite();
}

FileReplacement::FileReplacement(std::filesystem::path target,
                                 std::optional<std::string_view> current)
    : m_target(replacedFile(target))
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
    m_file.reset(createTemporaryBeside(m_target, m_temporary));
    if (!m_file) {
        fail(FileError::Cause::Unwritable, errno);
        return false;
    }
    keepModeAndOwner(::fileno(m_file.get()), m_target);
    if (m_current)
        put(m_current->substr(0, m_unchanged));
    return !m_failed;
}

void FileReplacement::put(std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size())
        fail(FileError::Cause::Unwritable, errno);
}

void FileReplacement::fail(FileError::Cause otherwise, int error)
{
    if (!m_failed)
        m_error = FileError::fromErrno(error, otherwise, m_target);
    m_failed = true;
}

// Flushes the temporary file to the disk, so that the rename that follows can never leave
// a target whose data has not reached it.
bool FileReplacement::close()
{
    std::FILE* file = m_file.release();
    const bool flushed =
        std::fflush(file) == 0 && !std::ferror(file) && ::fsync(::fileno(file)) == 0;
    if (!flushed)
        fail(FileError::Cause::Unwritable, errno);
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        fail(FileError::Cause::Unwritable, errno);
    return flushed && closed;
}

void FileReplacement::discard()
{
    if (m_file)
        close();
    if (m_temporary.empty())
        return;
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
        m_error = FileError::fromErrorCode(error, FileError::Cause::Unwritable, m_target);
        m_failed = true;
        discard();
        return Result::Failed;
    }
    // The new content is in place; a folder that cannot be flushed changes nothing to that.
    syncFolder(m_target.parent_path());
    return Result::Replaced;
}

FileWritten FileReplacement::finishWrite()
{
    if (finish() == Result::Failed)
        return m_error;
    return {};
}

FileWritten replaceAtomically(const std::filesystem::path& target,
                              const std::vector<std::string>& lines)
{
    FileReplacement replacement(target);
    for (const auto& line : lines) {
        replacement.text() += line;
        replacement.text() += LineEnd;
        replacement.handOnIfFull();
    }
    return replacement.finishWrite();
}

} // namespace zuz::textfile
