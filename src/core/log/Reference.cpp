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
    Reference ref = split(text);
    if (!ref.hasDash)
        return std::string(text);
    if (ref.number.size() < 4)
        ref.number.insert(0, 4 - ref.number.size(), '0');
    return ref.prefix + "-" + ref.number;
}

bool Reference::sameSite(std::string_view a, std::string_view b)
{
    const Reference left = split(a);
    const Reference right = split(b);
    return left.prefix == right.prefix &&
           columns::leadingNumber(left.number) == columns::leadingNumber(right.number);
}

} // namespace zuz
