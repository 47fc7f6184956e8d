#pragma once

#include <string>
#include <string_view>

namespace zuz {

// A site reference as written in the log: programme prefix, "-", number ("FFF-0025").
// Numbers of fewer than four digits ("FFF-25") denote the same site.
struct Reference {
    std::string prefix;
    std::string number;
    bool hasDash = false;

    // Splits at the first "-"; text without one is all prefix.
    static Reference split(std::string_view text);

    // The number left-padded with "0" to four digits; text without "-" is returned as is.
    static std::string NormaliseReference(std::string_view text);

    // True when NormaliseReference gives `text` back as it is.
    static bool isNormalised(std::string_view text)
    {
        const auto dash = text.find('-');
        return dash == std::string_view::npos || text.size() - dash - 1 >= 4;
    }

    // A reference of this award: a programme prefix of capitals and digits ending in "FF"
    // (a national prefix and "FF", at most five characters), "-", one to four digits.
    static bool isAwardReference(std::string_view text);

    // Same prefix as text and same numeric value of the number's leading digits.
    static bool sameSite(std::string_view a, std::string_view b);

    // A key equal for two references exactly when sameSite holds for them ("FFF-25" for
    // "FFF-0025"), for a set of the sites of a whole log.
    static std::string siteKey(std::string_view text);
};

} // namespace zuz
