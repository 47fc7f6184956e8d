#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Line-oriented access to the program's 8-bit text files. Lines are read tolerant of LF
// alone and of a missing last line end, and always written with CR LF.
namespace zuz::textfile {

inline constexpr std::string_view LineEnd = "\r\n";

// The whole content of the file; nullopt when it cannot be opened or read.
std::optional<std::string> readAll(const std::filesystem::path& path);

// Every line of the file without its line end; nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path);

// Splits file content into lines, as readLines does.
std::vector<std::string> splitLines(std::string_view content);

// The lines of `content` as views into it, split as readLines does: for whole-log work,
// where a string per line would cost more than reading the file.
std::vector<std::string_view> splitLineViews(std::string_view content);

// Appends one line and its line end, creating the file when absent.
bool appendLine(const std::filesystem::path& path, std::string_view line);

// Replaces the content of `target`: it is written whole to `temporary`, flushed, then
// renamed over the target, so the target is at every moment either old or new. On any
// failure the target is untouched and the temporary file is removed.
bool writeAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                     std::string_view content);

// Replaces `target` with `lines`, each ended by CR LF, as writeAtomically does.
bool replaceAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                       const std::vector<std::string>& lines);

} // namespace zuz::textfile
