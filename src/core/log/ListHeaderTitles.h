#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The column titles of the headers over lists of fixed-column lines, each tied to the
// column it names: lists of ListLine lines (the main list and the search results) and the
// contacted-sites list. The captions place their titles with blanks, for the proportional
// font they were written for, so a caption's characters do not stand over the list's
// columns; a window sets each title over the first character of its column instead.
class ListHeaderTitles {
public:
    enum class Header {
        // Over ListLine lines.
        Fields,   // "     N°   Indicatif ...   Nom du Site"
        QslFlags, // "R  E", over the two QSL flags
        Qsl,      // "QSL", over the QSL flags
        // Over contacted-site lines.
        SiteFields,   // "       Reference     Indicatif ...   Nom du Site"
        SiteQslFlags, // "R  E", over the two QSL flags
        SiteQsl,      // "QSL", over the QSL flags
    };

    struct Title {
        std::string text;   // UTF-8, as the caption writes it
        std::size_t column; // 1-based column of its first character, in the list's lines
    };

    // The titles of `caption` (UTF-8) in caption order; blanks between titles are dropped,
    // blanks inside a title ("Nom du Site") kept.
    static std::vector<Title> split(Header header, std::string_view caption);
};

} // namespace zuz
