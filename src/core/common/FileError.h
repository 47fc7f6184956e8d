#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>

namespace zuz {

// Why a file operation failed, on which file, in the system's own words: what the operator
// needs to mend it (a folder to create, a right to give, a disk to empty).
struct FileError {
    // NotRegular: a folder, a pipe or a device where a file is expected; reading one could
    // block for ever or never end. TooLarge: beyond the limit the reader sets, which
    // systemMessage gives in megabytes.
    enum class Cause { NotFound, Unreadable, Unwritable, DiskFull, NotRegular, TooLarge };

    Cause cause;
    std::filesystem::path path;
    std::string systemMessage; // strerror's text, empty when the system gave none

    // The error of a failed call that set `error` (errno): a missing file or folder is
    // NotFound and a full disk or quota DiskFull, whatever the operation; anything else is
    // `otherwise` (Unreadable for a read, Unwritable for a write).
    static FileError fromErrno(int error, Cause otherwise, std::filesystem::path path);
    static FileError fromErrorCode(const std::error_code& error, Cause otherwise,
                                   std::filesystem::path path);
    static FileError notRegular(std::filesystem::path path);
    static FileError tooLarge(std::filesystem::path path, std::uintmax_t limitBytes);
};

// The value of a file operation, or why there is none.
template <typename T> class FileResult {
public:
    FileResult(T value)
        : m_state(std::move(value))
    {
    }
    FileResult(FileError error)
        : m_state(std::move(error))
    {
    }

    explicit operator bool() const { return std::holds_alternative<T>(m_state); }
    T& operator*() { return std::get<T>(m_state); }
    const T& operator*() const { return std::get<T>(m_state); }
    T* operator->() { return &std::get<T>(m_state); }
    const T* operator->() const { return &std::get<T>(m_state); }
    const FileError& error() const { return std::get<FileError>(m_state); }
    T value_or(T fallback) const { return *this ? **this : std::move(fallback); }

private:
    std::variant<T, FileError> m_state;
};

// The outcome of a file operation that gives back no value.
template <> class FileResult<void> {
public:
    FileResult() = default;
    FileResult(FileError error)
        : m_error(std::move(error))
        , m_failed(true)
    {
    }

    explicit operator bool() const { return !m_failed; }
    const FileError& error() const { return m_error; }

private:
    FileError m_error{};
    bool m_failed = false;
};

using FileWritten = FileResult<void>;

} // namespace zuz
