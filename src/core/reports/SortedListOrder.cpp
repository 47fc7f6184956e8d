#include "reports/SortedListOrder.h"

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

// Adds to `kept` the first line of each run of equal keys of a group of lines whose keys
// are equal but for letter case. Mostly the keys are equal outright and only the group's
// first line in the list's order counts.
void keepFirstOfEachKey(std::vector<std::string>& kept, std::vector<std::string> group,
                        KeyColumns key)
{
    const auto sameKey = [&](const std::string& line) {
        return key.of(line) == key.of(group.front());
    };
    if (std::all_of(group.begin(), group.end(), sameKey)) {
        kept.push_back(std::move(*std::min_element(group.begin(), group.end(), listLess)));
        return;
    }
    std::sort(group.begin(), group.end(), listLess);
    std::string previous;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (i > 0 && key.of(group[i]) == previous)
            continue;
        previous = key.of(group[i]);
        kept.push_back(std::move(group[i]));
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
    for (const auto& [foldedKey, members] : ordered) {
        std::vector<std::string> group;
        group.reserve(members.size());
        for (const std::size_t i : members)
            group.push_back(std::move(lines[i]));
        keepFirstOfEachKey(kept, std::move(group), key);
    }
    return kept;
}

} // namespace zuz::sortedlist
