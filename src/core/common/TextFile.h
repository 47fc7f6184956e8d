#pragma once

#include "core/common/FileError.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Line-oriented access to the program's 8-bit text files. Lines are read ending in CR LF,
// LF or CR alone (as other tools and older systems write them), the last one with or
// without its line end, and always written with CR LF.
namespace zuz::textfile {

inline constexpr std::string_view LineEnd = "\r\n";

// The whole content of the file, or why it cannot be opened or read. Only a regular file
// is read (a pipe would block, a device never end), and none larger than `limitBytes`.
FileResult<std::string> readAll(const std::filesystem::path& path,
                                std::optional<std::uintmax_t> limitBytes = std::nullopt);

// Every line of the file without its line end, or why it cannot be opened or read.
FileResult<std::vector<std::string>> readLines(const std::filesystem::path& path);

// The end of the line that starts at `start` (where its line end begins, or the content's
// end) and, in `next`, where the following line starts.
std::size_t lineEnd(std::string_view content, std::size_t start, std::size_t& next);

// Splits file content into lines, as readLines does: at CR LF, LF or CR.
std::vector<std::string> splitLines(std::string_view content);

// The lines of `content` as views into it, split as readLines does: for whole-log work,
// where a string per line would cost more than reading the file.
std::vector<std::string_view> splitLineViews(std::string_view content);

// Appends one line and its line end, creating the file when absent; succeeds once the line
// is on the disk.
FileWritten appendLine(const std::filesystem::path& path, std::string_view line);

// Removes the temporary files that rewrites of `target` killed before their end left beside
// it. Only the holder of the target's lock may call it: any other writer's file is then
// stale.
void removeStaleTemporaries(const std::filesystem::path& target);

// Replaces the content of `target` through a FileReplacement: the target is at every
// moment either old or new. On any failure it is untouched.
FileWritten writeAtomically(const std::filesystem::path& target, std::string_view content);

// The new content of a file, handed over piece by piece and written through a temporary
// file that is renamed over the target at the end, so that the target is at every moment
// either old or new. The temporary file is this writer's own (a unique name beside the
// target, created exclusively), flushed to the disk before the rename, and the folder after
// it, so that neither another writer nor a power cut can leave a target half written. Pieces are
// gathered in a buffer of a few hundred kilobytes that is written out whenever it fills: a tool
// that rewrites a whole log never holds its output whole, and its buffer stays in the processor's
// cache.
//
// Given the target's current content, the output is compared with it as it comes and the
// temporary file is opened only at the first difference; an output equal to the current
// content leaves the target untouched. Until finish() succeeds, the target is not touched
// and the temporary file is removed at destruction.
//
// A target that is a symbolic link is replaced where the link points, so the link stays (a
// synced folder relies on it); the new file keeps the mode of the old one, and its owner
// and group as far as the process may give them.
class FileReplacement {
public:
    enum class Result { Unchanged, Replaced, Failed };

    explicit FileReplacement(std::filesystem::path target,
                             std::optional<std::string_view> current = std::nullopt);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The buffer to append the output to; call handOnIfFull() after each addition.
    std::string& text() { return m_buffer; }
    void handOnIfFull()
    {
        if (m_buffer.size() >= ChunkSize)
            handOnBuffer();
    }
    void write(std::string_view piece);

    // Writes what is left and renames the temporary file over the target.
    Result finish();
    // finish(), as the outcome of a write.
    FileWritten finishWrite();
    // Why the replacement failed; meaningful once finish() returned Failed.
    const FileError& error() const { return m_error; }

private:
    static constexpr std::size_t ChunkSize = std::size_t(1) << 18;

    void handOnBuffer();
    void handOn(std::string_view piece);
    bool ensureOpen();
    void put(std::string_view bytes);
    bool close();
    void discard();
    // Records the first failure, from errno.
    void fail(FileError::Cause otherwise, int error);

    std::filesystem::path m_target;
    std::filesystem::path m_temporary; // named when it is created
    std::optional<std::string_view> m_current;
    std::size_t m_unchanged = 0; // bytes of output equal to the start of m_current
    std::string m_buffer;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, &std::fclose};
    bool m_failed = false;
    FileError m_error{FileError::Cause::Unwritable, {}, {}};
    bool m_finished = false;
};

// An output built whole in memory, for the callers of code written for FileReplacement
// that want the text itself.
class TextOutput {
public:
    std::string& text() { return m_text; }
    void handOnIfFull() {}

private:
    std::string m_text;
};

// Replaces `target` with `lines`, each ended by CR LF, as writeAtomically does.
FileWritten replaceAtomically(const std::filesystem::path& target,
                              const std::vector<std::string>& lines);

} // namespace zuz::textfile
