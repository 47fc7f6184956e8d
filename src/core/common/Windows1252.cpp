/*
 * Converts text between the Windows-1252 code page and UTF-8, uppercases code-page bytes through a
 * table, and tells whether a text is UTF-8. Decoding maps each byte to one code point, through the
 * 32-entry table for 0x80 to 0x9F and as itself otherwise. Encoding reverses this one UTF-8
 * sequence at a time, writing '?' for a malformed sequence or a code point the code page lacks.
 */
#include "core/common/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace zuz::windows1252 {
namespace {

// Above 0x10FFFF, so byteOf turns it into '?' and looksLikeUtf8 rejects it.
constexpr char32_t Invalid = 0xFFFFFFFF;

// Code points of bytes 0x80 to 0x9F; the others equal their byte value.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

char32_t codePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char32_t(byte);
}

// Three bytes suffice for what codePointOf yields, at most 0x2122: 0xE9 becomes C3 A9 and 0x20AC
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

char byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return char(cp);
    // The table also holds 0x81, 0x8D, 0x8F, 0x90 and 0x9D as themselves, so those code points
    // find their own bytes here and survive a round trip.
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == cp)
            return char(0x80 + i);
    }
    return '?';
}

// Reads one UTF-8 sequence at `pos` and moves past it; a malformed one gives a value
// that no byte of the code page has.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80)
        return lead;
    int continuation = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        cp = lead & 0x07;
    } else {
        // A stray continuation byte or a lead of 0xF8 or above: only that one byte is consumed.
        return Invalid;
    }
    for (int i = 0; i < continuation; ++i) {
        // A truncated sequence stops before the offending byte, which is then read as the start of
        // the next one: C3 41 gives '?' then 'A' in fromUtf8.
        if (pos >= utf8.size() || (static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80)
            return Invalid;
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    return cp;
}

// Capital of each byte: a-z, à-þ but ÷, and the three small letters of 0x9A-0x9E.
constexpr std::array<unsigned char, 256> UpperCase = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<unsigned char>(byte);
    for (std::size_t byte = 'a'; byte <= 'z'; ++byte)
        table[byte] = static_cast<unsigned char>(byte - 0x20);
    // The loop ends at 0xFE; the capital of 0xFF lies outside this range and is set apart below.
    for (std::size_t byte = 0xE0; byte <= 0xFE; ++byte) {
        if (byte != 0xF7)
            table[byte] = static_cast<unsigned char>(byte - 0x20);
    }
    table[0x9A] = 0x8A; // š
    table[0x9C] = 0x8C; // œ
    table[0x9E] = 0x8E; // ž
    table[0xFF] = 0x9F; // ÿ
    return table;
}();

// The smallest code point that needs a sequence of the given length, to refuse overlong
// forms, which no UTF-8 writer produces.
char32_t smallestOfLength(std::size_t length)
{
    return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
}

} // namespace

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view utf8)
{
    std::string out;
    // Each sequence yields exactly one byte, so the output is never longer than the input and this
    // reserve is enough.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        out += byteOf(nextCodePoint(utf8, pos));
    return out;
}

std::string toUpper(std::string_view bytes)
{
    std::string out(bytes);
    for (char& c : out)
        c = char(UpperCase[static_cast<unsigned char>(c)]);
    return out;
}

void appendUpperWithoutControls(std::string& out, std::string_view bytes)
{
    const std::size_t start = out.size();
    // What out already holds is kept; the new bytes are written into the tail the resize adds.
    out.resize(start + bytes.size());
    std::transform(bytes.begin(), bytes.end(), out.begin() + std::ptrdiff_t(start), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F ? ' ' : char(UpperCase[byte]);
    });
}

// True only when at least one valid multi-byte sequence appears and none is malformed, so pure
// ASCII, valid either way, gives false.
bool looksLikeUtf8(std::string_view text)
{
    bool multiByte = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Plain ASCII, the bulk of any file, eight bytes at a time.
        std::uint64_t eight = 0;
        if (pos + sizeof eight <= text.size()) {
            std::memcpy(&eight, text.data() + pos, sizeof eight);
            if ((eight & 0x8080808080808080ULL) == 0) {
                pos += sizeof eight;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = nextCodePoint(text, pos);
        const std::size_t length = pos - start;
        // Length 1 means the lead byte itself was refused; an overlong form such as C0 AF decodes
        // to 0x2F, below 0x80 for two bytes, and fails too, as do surrogates and values past
        // 0x10FFFF.
        if (cp == Invalid || cp > 0x10FFFF || length == 1 || cp < smallestOfLength(length) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        multiByte = true;
    }
    return multiByte;
}

} // namespace zuz::windows1252
