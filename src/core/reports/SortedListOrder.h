#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The sorted lists the contacted-sites and prefixes lists are built on: every line in
// ascending order, letter case ignored, then of each run of neighbouring lines with the
// same key only the first kept.
namespace zuz::sortedlist {

// The key of a line: its `width` characters from `start` (0-based).
struct KeyColumns {
    std::size_t start = 0;
    std::size_t width = std::string_view::npos;

    std::string_view of(std::string_view line) const;
};

// `lines` in the list's order (lines equal but for letter case in byte order, so the same
// lines give the same list in any order), each run of equal keys reduced to its first line.
// Every line must hold the same characters before its key, as the lists' lines do.
std::vector<std::string> firstOfEachKey(std::vector<std::string> lines, KeyColumns key);

} // namespace zuz::sortedlist
