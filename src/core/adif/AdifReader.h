#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zuz {

// Reads the records of ADIF text one by one, as the ADIF rules write them.
//
// A value is read by the length its field specifier declares, so it may hold "<", ">" or a
// line break; a specifier without a length takes the text up to the next "<". Text that is
// no field specifier (comments, stray characters) is skipped. The header is everything
// up to <EOH>; text without <EOH> has no header and is read from its start. Tags are
// matched whatever their letter case.
//
// Text that is UTF-8 (a byte-order mark, or bytes above 0x7F that all form UTF-8) is
// flagged so that values can be converted. Writers of UTF-8 count a declared length in
// bytes or in characters; the count taken is the one that ends the value where the next
// field (or blank, or the end) begins.
class AdifReader {
public:
    // A field of a record: name and value as written, views into the text.
    struct Field {
        std::string_view name;
        std::string_view value;
    };

    // `text` must outlive the reader.
    explicit AdifReader(std::string_view text);

    bool isUtf8() const { return m_utf8; }

    // The fields of the next record, up to its <EOR> or the end of the text; false when no
    // record is left. Fields without a value (a closing <APP_X_EOF>) make no record alone.
    bool next(std::vector<Field>& fields);

    // How far the reading has come, in bytes of the text, for a progress display.
    std::size_t position() const { return m_position; }
    std::size_t size() const { return m_text.size(); }

    // Field names compare without regard to letter case.
    static bool sameName(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (upperAscii(a[i]) != upperAscii(b[i]))
                return false;
        }
        return true;
    }

private:
    static char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

    struct Specifier {
        std::string_view name;
        std::size_t valueStart = 0;
        bool hasLength = false;
        std::size_t length = 0;
    };

    bool nextSpecifier(std::size_t from, Specifier& specifier) const;
    std::size_t valueEnd(const Specifier& specifier) const;
    std::size_t utf8ValueEnd(std::size_t start, std::size_t length) const;
    std::size_t dataStart() const;

    std::string_view m_text;
    std::size_t m_position = 0;
    bool m_utf8 = false;
};

} // namespace zuz
