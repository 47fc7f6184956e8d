/*
 * Reads and writes fields of fixed-column lines by 1-based position, padding with blanks instead
 * of failing on short lines.
 */
#include "core/common/FixedColumns.h"

#include <limits>

namespace zuz::columns {

std::string take(std::string_view line, std::size_t start, std::size_t width)
{
    std::string field(width, ' ');
    // copy stops at the line's end and the rest of the field stays blank: take("ABCDE", 4, 4)
    // gives "DE  ".
    const std::size_t offset = start - 1;
    if (offset < line.size())
        line.substr(offset, width).copy(field.data(), width);
    return field;
}

char at(std::string_view line, std::size_t position)
{
    // Unsigned subtraction makes position 0 wrap to the largest size_t, so it reads as a blank,
    // like a column past the end.
    return position - 1 < line.size() ? line[position - 1] : ' ';
}

std::string fit(std::string_view text, std::size_t width)
{
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

std::string rightAligned(std::size_t number, std::size_t width)
{
    std::string digits = std::to_string(number);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), ' ');
    return digits;
}

long long leadingNumber(std::string_view text)
{
    // Stopping once the value passes this limit keeps value * 10 + 9 within long long; "  42x"
    // gives 42.
    constexpr long long limit = std::numeric_limits<long long>::max() / 10 - 9;
    long long value = 0;
    for (const char c : trimBlanks(text)) {
        if (!isDigit(c) || value > limit)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace zuz::columns
