#include "core/reports/SortedListOrder.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace zuz::sortedlist {
namespace {

// Letters compare as their small form, so "_" (between the capitals and the small letters
// in the code page) sorts before every letter, as punctuation does in the operators' lists.
unsigned char foldedByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a')
                                  : static_cast<unsigned char>(c);
}

std::string folded(std::string_view text)
{
    std::string copy(text);
    for (char& c : copy)
        c = char(foldedByte(c));
    return copy;
}

// Whether `a` comes before `b` in the list: letter case ignored, then byte order.
bool listLess(std::string_view a, std::string_view b)
{
    const auto byFolding = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return foldedByte(x) <=> foldedByte(y); });
    return byFolding != 0 ? byFolding < 0 : a < b;
}

// Moves into `kept` the first line of each run of equal keys among `members`, the indexes
// in `lines` of a group whose keys are equal but for letter case. Mostly the keys are equal
// outright and only the group's first line in the list's order counts.
void keepFirstOfEachKey(std::vector<std::string>& kept, std::vector<std::string>& lines,
                        std::vector<std::size_t>& members, KeyColumns key)
{
    const auto before = [&](std::size_t a, std::size_t b) {
        return listLess(lines[a], lines[b]);
    };
    const std::string_view firstKey = key.of(lines[members.front()]);
    if (std::all_of(members.begin(), members.end(),
                    [&](std::size_t i) { return key.of(lines[i]) == firstKey; })) {
        kept.push_back(std::move(lines[*std::min_element(members.begin(), members.end(), before)]));
        return;
    }
    std::sort(members.begin(), members.end(), before);
    std::string previous;
    for (std::size_t n = 0; n < members.size(); ++n) {
        std::string& line = lines[members[n]];
        if (n > 0 && key.of(line) == previous)
            continue;
        previous = key.of(line);
        kept.push_back(std::move(line));
    }
}

} // namespace

std::string_view KeyColumns::of(std::string_view line) const
{
    return line.substr(std::min(start, line.size()), width);
}

std::vector<std::string> firstOfEachKey(std::vector<std::string> lines, KeyColumns key)
{
    // Lines whose keys are equal but for letter case stand together in the sorted list,
    // ordered among other groups by their folded key, since what precedes the key is the
    // same in every line. Each group is settled on its own, so a whole log is never sorted
    // line by line: only the groups, one per site or prefix, and the lines within each.
    std::unordered_map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < lines.size(); ++i)
        groups[folded(key.of(lines[i]))].push_back(i);
    std::vector<std::pair<std::string, std::vector<std::size_t>>> ordered(
        std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end()));
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::string> kept;
    kept.reserve(ordered.size());
    for (auto& [foldedKey, members] : ordered)
        keepFirstOfEachKey(kept, lines, members, key);
    return kept;
}

} // namespace zuz::sortedlist
