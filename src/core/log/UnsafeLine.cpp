/*
 * Finds the first line of log content that a rewrite of every line would damage. Each line is
 * tested in turn for a byte order mark, UTF-8 text, or non-blank text past the record's width. The
 * result is a message in the operator's language naming that line's number and its text.
 */
#include "core/log/UnsafeLine.h"

#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/log/QsoRecord.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <algorithm>

namespace zuz {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::optional<UnsafeLine::Reason> reasonOf(std::string_view line, std::size_t number)
{
    // Only the first line can carry the mark; it is tested before UTF-8, so such a line reports
    // the mark.
    if (number == 1 && line.starts_with(ByteOrderMark))
        return UnsafeLine::Reason::ByteOrderMark;
    if (windows1252::looksLikeUtf8(line))
        return UnsafeLine::Reason::Utf8;
    // Blanks beyond the record (another tool's padding) are no part of a field: the rewrite
    // may drop them.
    if (line.find_first_not_of(' ', QsoRecord::LineWidth) != std::string_view::npos)
        return UnsafeLine::Reason::TooLong;
    return std::nullopt;
}

// The line as it reads, without its trailing blanks; a control character shows as "?".
std::string shown(std::string_view line, UnsafeLine::Reason reason)
{
    if (line.starts_with(ByteOrderMark))
        line.remove_prefix(ByteOrderMark.size());
    const auto end = line.find_last_not_of(' ');
    // An all-blank line becomes empty.
    line = line.substr(0, end == std::string_view::npos ? 0 : end + 1);
    // Only a too-long line is still in Windows-1252 and needs converting; the other two reasons
    // mean the line is already UTF-8.
    std::string text =
        reason == UnsafeLine::Reason::TooLong ? windows1252::toUtf8(line) : std::string(line);
    // Only bytes below 32 turn into "?", a tab among them; the bytes of accented letters are left
    // as they are.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c >= 0 && c < ' '; }, '?');
    return text;
}

TextId textOf(UnsafeLine::Reason reason)
{
    switch (reason) {
    case UnsafeLine::Reason::ByteOrderMark:
        return TextId::UnsafeLineByteOrderMark;
    case UnsafeLine::Reason::Utf8:
        return TextId::UnsafeLineUtf8;
    case UnsafeLine::Reason::TooLong:
        return TextId::UnsafeLineTooLong;
    }
    // Reached only for a value outside the enumeration.
    return TextId::UnsafeLineTooLong;
}

} // namespace

std::optional<UnsafeLine> UnsafeLine::firstIn(std::string_view content)
{
    std::size_t start = 0;
    // Lines are numbered from 1. lineEnd sets next to the start of the following line, and the
    // loop stops at the end of content, so empty content gives nullopt.
    for (std::size_t number = 1; start < content.size(); ++number) {
        std::size_t next = 0;
        const std::string_view line =
            content.substr(start, textfile::lineEnd(content, start, next) - start);
        if (const auto reason = reasonOf(line, number))
            return UnsafeLine{number, *reason, shown(line, *reason)};
        start = next;
    }
    return std::nullopt;
}

std::string UnsafeLine::describe(Language language) const
{
    return fill(zuz::text(textOf(reason), language), {std::to_string(number), text});
}

} // namespace zuz
