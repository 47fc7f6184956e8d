#include "core/adif/AdifReader.h"

#include "core/common/FixedColumns.h"
#include "core/common/Windows1252.h"

#include <algorithm>
#include <array>

namespace zuz {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Letters, digits and "_", looked up in a table: every character of every field name of a
// file goes through here.
constexpr auto NameCharacters = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] =
            (c >= '0' && c <= '9') || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return table;
}();

bool isNameCharacter(char c)
{
    return NameCharacters[static_cast<unsigned char>(c)];
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

AdifReader::AdifReader(std::string_view text)
    : m_text(text)
{
    if (m_text.starts_with(ByteOrderMark)) {
        m_text.remove_prefix(ByteOrderMark.size());
        m_utf8 = true;
    } else {
        m_utf8 = windows1252::looksLikeUtf8(m_text);
    }
    m_position = dataStart();
}

// Parses "<NAME>", "<NAME:LENGTH>" or "<NAME:LENGTH:TYPE>" at the first "<" from `from`
// that opens one; a "<" that opens none is text.
bool AdifReader::nextSpecifier(std::size_t from, Specifier& specifier) const
{
    for (std::size_t open = m_text.find('<', from); open != std::string_view::npos;
         open = m_text.find('<', open + 1)) {
        std::size_t pos = open + 1;
        while (pos < m_text.size() && isNameCharacter(m_text[pos]))
            ++pos;
        if (pos == open + 1 || pos >= m_text.size())
            continue;
        specifier = Specifier{m_text.substr(open + 1, pos - open - 1)};
        if (m_text[pos] == ':') {
            const std::size_t digits = ++pos;
            std::size_t length = 0;
            for (; pos < m_text.size() && columns::isDigit(m_text[pos]); ++pos) {
                // A length beyond the text reads to its end, however many digits it has.
                length = std::min(length * 10 + std::size_t(m_text[pos] - '0'), m_text.size());
            }
            if (pos == digits)
                continue;
            specifier.hasLength = true;
            specifier.length = length;
            if (pos < m_text.size() && m_text[pos] == ':') {
                ++pos;
                while (pos < m_text.size() && isNameCharacter(m_text[pos]))
                    ++pos;
            }
        }
        if (pos >= m_text.size() || m_text[pos] != '>')
            continue;
        specifier.valueStart = pos + 1;
        return true;
    }
    return false;
}

std::size_t AdifReader::valueEnd(const Specifier& specifier) const
{
    const std::size_t start = specifier.valueStart;
    if (!specifier.hasLength) {
        const std::size_t next = m_text.find('<', start);
        return next == std::string_view::npos ? m_text.size() : next;
    }
    if (m_utf8)
        return utf8ValueEnd(start, specifier.length);
    return std::min(m_text.size(), start + specifier.length);
}

// A byte count is taken when it ends between two characters and only blanks follow up to
// the next "<" or the end; otherwise the length counts characters.
std::size_t AdifReader::utf8ValueEnd(std::size_t start, std::size_t length) const
{
    const std::size_t byteEnd = std::min(m_text.size(), start + length);
    std::size_t charEnd = start;
    for (std::size_t counted = 0; counted < length && charEnd < m_text.size(); ++counted) {
        ++charEnd;
        while (charEnd < m_text.size() && isContinuationByte(m_text[charEnd]))
            ++charEnd;
    }
    if (charEnd == byteEnd)
        return byteEnd;
    if (byteEnd < m_text.size() && isContinuationByte(m_text[byteEnd]))
        return charEnd;
    std::size_t after = byteEnd;
    while (after < m_text.size() && isBlank(m_text[after]))
        ++after;
    return after == m_text.size() || m_text[after] == '<' ? byteEnd : charEnd;
}

// After <EOH> when a header ends before the first <EOR>; the start of the text otherwise.
std::size_t AdifReader::dataStart() const
{
    Specifier specifier;
    std::size_t pos = 0;
    while (nextSpecifier(pos, specifier)) {
        if (sameName(specifier.name, "EOH"))
            return valueEnd(specifier);
        if (sameName(specifier.name, "EOR"))
            return 0;
        pos = std::max(valueEnd(specifier), specifier.valueStart);
    }
    return 0;
}

bool AdifReader::next(std::vector<Field>& fields)
{
    fields.clear();
    bool hasValue = false;
    Specifier specifier;
    while (nextSpecifier(m_position, specifier)) {
        const std::size_t end = valueEnd(specifier);
        m_position = end;
        if (sameName(specifier.name, "EOR")) {
            if (!fields.empty())
                return true;
            continue;
        }
        if (sameName(specifier.name, "EOH"))
            continue;
        const std::string_view value =
            m_text.substr(specifier.valueStart, end - specifier.valueStart);
        fields.push_back({specifier.name, value});
        hasValue = hasValue || !std::all_of(value.begin(), value.end(), isBlank);
    }
    m_position = m_text.size();
    return hasValue;
}

} // namespace zuz
