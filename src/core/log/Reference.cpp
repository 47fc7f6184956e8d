#include "log/Reference.h"

#include "common/FixedColumns.h"

namespace zuz {

Reference Reference::split(std::string_view text)
{
    const auto dash = text.find('-');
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
    if (number.size() < 4)
        normalised.append(4 - number.size(), '0');
    normalised.append(number);
    return normalised;
}

bool Reference::sameSite(std::string_view a, std::string_view b)
{
    const Reference left = split(a);
    const Reference right = split(b);
    return left.prefix == right.prefix &&
           columns::leadingNumber(left.number) == columns::leadingNumber(right.number);
}

} // namespace zuz
