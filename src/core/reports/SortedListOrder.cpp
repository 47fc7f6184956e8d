#include "reports/SortedListOrder.h"

namespace zuz::sortedlist {
namespace {

// Letters compare as their small form, so "_" (between the capitals and the small letters
// in the code page) sorts before every letter, as punctuation does in the operators' lists.
unsigned char folded(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a')
                                  : static_cast<unsigned char>(c);
}

} // namespace

bool less(std::string_view a, std::string_view b)
{
    const auto folding = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return folded(x) <=> folded(y); });
    if (folding != 0)
        return folding < 0;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

void sort(std::vector<std::string>& lines)
{
    std::sort(lines.begin(), lines.end(),
              [](const std::string& a, const std::string& b) { return less(a, b); });
}

} // namespace zuz::sortedlist
