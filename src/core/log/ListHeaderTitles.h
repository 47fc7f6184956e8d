#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The column titles of the headers over lists of ListLine lines (the main list and the
// search results), each tied to the list column it names. The captions place their titles
// with blanks, for the proportional font they were written for, so a caption's characters
// do not stand over the list's columns; a window sets each title over the first character
// of its column instead.
class ListHeaderTitles {
public:
    enum class Header {
        Fields,   // "     N°   Indicatif ...   Nom du Site"
        QslFlags, // "R  E", over the two QSL flags
        Qsl,      // "QSL", over the QSL flags
    };

    struct Title {
        std::string text;   // UTF-8, as the caption writes it
        std::size_t column; // 1-based ListLine column of its first character
    };

    // The titles of `caption` (UTF-8) in caption order; blanks between titles are dropped,
    // blanks inside a title ("Nom du Site") kept.
    static std::vector<Title> split(Header header, std::string_view caption);
};

} // namespace zuz
