/*
 * Scans the pattern once, copying each character and replacing each "%" followed by a digit from 1
 * to the number of values with that value.
 */
#include "core/texts/Placeholders.h"

namespace zuz {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit is read: "%10" is "%1" then "0"; with two values "%3" and "%0" stay as
        // written, as does a "%" at the very end.
        const bool placeholder = pattern[i] == '%' && next >= '1' && next <= '9' &&
                                 std::size_t(next - '1') < values.size();
        if (placeholder) {
            filled += values.begin()[next - '1'];
            // Skips the digit; the inserted value is never scanned again.
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace zuz
