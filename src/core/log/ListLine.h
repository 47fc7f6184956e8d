#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuz {

// The line shown in the main list for the n-th line of the log: the line number
// right-aligned in five columns, then the contact's fields at fixed columns (143
// characters), the reference in its four-digit form.
//
// A log of more than 99,999 lines widens the number to its digits; every later field then
// stands that many columns further right, so each line stays whole and distinct, and
// readers find the fields through the offset below.
class ListLine {
public:
    static constexpr std::size_t Width = 143;
    static constexpr std::size_t NumberWidth = 5;

    static std::string build(std::size_t number, std::string_view logLine);

    // The reference field of a log line as the list shows it: blanks trimmed, in its
    // four-digit form, left-aligned in its ten columns.
    static std::string shownReference(std::string_view logReference);

    explicit ListLine(std::string_view text)
        : m_text(text)
    {
    }

    std::string_view text() const { return m_text; }
    std::size_t number() const;
    std::string callsign() const;  // columns 8-19, untrimmed
    std::string reference() const; // columns 26-35, untrimmed
    std::string date() const;      // columns 37-44
    std::string time() const;      // columns 47-51
    std::string mode() const;      // columns 54-56
    std::string band() const;      // columns 59-65
    std::string rstReceived() const;
    std::string rstSent() const;
    std::string siteName() const; // columns 78-137
    char qslReceived() const;     // column 140
    char qslSent() const;         // column 143

private:
    std::string field(std::size_t start, std::size_t width) const;
    std::size_t offset() const;

    std::string_view m_text;
};

} // namespace zuz
