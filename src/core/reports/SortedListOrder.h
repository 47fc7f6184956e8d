#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The order of the program's sorted lists, which the contacted-sites and prefixes lists
// are built on: ascending, letter case ignored.
namespace zuz::sortedlist {

// True when `a` comes before `b`. Lines equal but for letter case are then put in byte
// order, so that the same lines give the same list whatever their order in the log.
bool less(std::string_view a, std::string_view b);

// Sorts `lines` into the list's order.
void sort(std::vector<std::string>& lines);

// Keeps, of each run of neighbouring lines with equal keys, the first line only.
template <typename KeyOf> void keepFirstOfEachRun(std::vector<std::string>& lines, KeyOf keyOf)
{
    const auto end = std::unique(lines.begin(), lines.end(),
                                 [&](const std::string& kept, const std::string& next) {
                                     return keyOf(kept) == keyOf(next);
                                 });
    lines.erase(end, lines.end());
}

} // namespace zuz::sortedlist
