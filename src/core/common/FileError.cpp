/*
 * Turns a failed call's errno value or std::error_code into a FileError, or builds one for a file
 * that is not regular or is too large. Errno values for a missing path or a full disk pick their
 * own cause; every other value takes the cause the caller passes as `otherwise`.
 */
#include "core/common/FileError.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zuz {
namespace {

FileError::Cause causeOf(int error, FileError::Cause otherwise)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError::Cause::NotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further on this system: the same remedy
        return FileError::Cause::DiskFull;
    default:
        return otherwise;
    }
}

} // namespace

FileError FileError::fromErrno(int error, Cause otherwise, std::filesystem::path path)
{
    // An errno of 0 leaves the message empty rather than taking strerror's text for it.
    return {causeOf(error, otherwise), std::move(path),
            error == 0 ? std::string() : std::string(std::strerror(error))};
}

FileError FileError::fromErrorCode(const std::error_code& error, Cause otherwise,
                                   std::filesystem::path path)
{
    // Only these categories carry errno values; any other keeps its own message and the fallback
    // cause.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return fromErrno(error.value(), otherwise, std::move(path));
    return {otherwise, std::move(path), error.message()};
}

FileError FileError::notRegular(std::filesystem::path path)
{
    return {Cause::NotRegular, std::move(path), {}};
}

FileError FileError::tooLarge(std::filesystem::path path, std::uintmax_t limitBytes)
{
    // The limit is written in whole megabytes, rounded down: 3145728 bytes gives "3".
    return {Cause::TooLarge, std::move(path), std::to_string(limitBytes >> 20)};
}

} // namespace zuz
