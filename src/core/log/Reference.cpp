/*
 * Works on references written as prefix, dash, number: splitting them, padding the number to four
 * digits, checking their shape, and keying them so that padded and unpadded spellings of one site
 * match.
 */
#include "core/log/Reference.h"

#include "core/common/FixedColumns.h"

#include <algorithm>

namespace zuz {

Reference Reference::split(std::string_view text)
{
    const auto dash = text.find('-');
    // Without a dash the whole text is the prefix, the number is empty and the flag reports no
    // dash.
    if (dash == std::string_view::npos)
        return {std::string(text), {}, false};
    return {std::string(text.substr(0, dash)), std::string(text.substr(dash + 1)), true};
}

std::string Reference::NormaliseReference(std::string_view text)
{
    // Built in place: the whole log goes through here when it is sorted.
    const auto dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::string(text);
    const std::string_view number = text.substr(dash + 1);
    std::string normalised;
    normalised.reserve(text.size() + 4);
    normalised.append(text.substr(0, dash + 1));
    // Only short numbers are padded: "FFF-25" becomes "FFF-0025", while four or more digits are
    // appended unchanged.
    if (number.size() < 4)
        normalised.append(4 - number.size(), '0');
    normalised.append(number);
    return normalised;
}

bool Reference::isAwardReference(std::string_view text)
{
    const auto dash = text.find('-');
    if (dash == std::string_view::npos)
        return false;
    const std::string_view prefix = text.substr(0, dash);
    const std::string_view number = text.substr(dash + 1);
    const auto capitalOrDigit = [](char c) {
        return columns::isDigit(c) || (c >= 'A' && c <= 'Z');
    };
    // The prefix must be three to five capitals or digits ending in "FF", and the number one to
    // four digits: "FFF-25" passes, "fff-25" and "FFF-12345" fail.
    return prefix.size() >= 3 && prefix.size() <= 5 && prefix.ends_with("FF") &&
           std::all_of(prefix.begin(), prefix.end(), capitalOrDigit) && !number.empty() &&
           number.size() <= 4 && std::all_of(number.begin(), number.end(), columns::isDigit);
}

bool Reference::sameSite(std::string_view a, std::string_view b)
{
    return siteKey(a) == siteKey(b);
}

std::string Reference::siteKey(std::string_view text)
{
    // Built from views: the spots window keys every line of a whole log at each change.
    const auto dash = text.find('-');
    const std::string_view number =
        dash == std::string_view::npos ? std::string_view() : text.substr(dash + 1);
    // The prefix keeps its letter case and the number goes through to_string, which drops leading
    // zeros, so "FFF-0025" and "FFF-25" share a key when leadingNumber reads both as 25.
    std::string key(text.substr(0, dash));
    key += '-';
    key += std::to_string(columns::leadingNumber(number));
    return key;
}

} // namespace zuz
