#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Column helpers for the fixed-column text files; positions count from 1, as the file
// layouts are documented, and a column beyond the end of a short line reads as blank.
namespace zuz::columns {

// The `width` characters starting at column `start` (1-based), blank-padded when short.
std::string take(std::string_view line, std::size_t start, std::size_t width);

// The single character at column `position` (1-based), or a blank beyond the end.
char at(std::string_view line, std::size_t position);

// `text` without its leading and trailing blanks.
inline std::string_view trimBlanks(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.substr(first, last - first);
}

// `text` left-aligned in exactly `width` characters: blank-padded, or cut when longer.
std::string fit(std::string_view text, std::size_t width);

// `number` right-aligned in `width` characters; a wider number is written whole.
std::string rightAligned(std::size_t number, std::size_t width);

// Numeric value of the leading digits of `text` after its blanks are trimmed (0 when none).
long long leadingNumber(std::string_view text);

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace zuz::columns
