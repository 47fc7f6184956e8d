#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zuz::revision {

// The first line of the list; empty when the file is missing or unreadable.
std::string firstLine(const std::filesystem::path& list);

// The revision compared and stored: the first 19 characters of the first line.
std::string compared(std::string_view firstLine);

// A revision as the operator reads it: without the ";" separators (and blanks) that pad
// the first line of the list to its columns.
std::string readable(std::string_view revision);

// The revision the menu shows: the first 20 characters of the first line, readable.
std::string shown(std::string_view firstLine);

} // namespace zuz::revision
