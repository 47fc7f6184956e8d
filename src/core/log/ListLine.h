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

    // Start column (1-based) and width of each field of a list line.
    struct Column {
        std::size_t start;
        std::size_t width;
    };
    static constexpr Column Number{1, NumberWidth};
    static constexpr Column Callsign{8, 12};
    static constexpr Column ZuzTag{22, 4};
    static constexpr Column ReferenceField{26, 10};
    static constexpr Column Date{37, 8};
    static constexpr Column Time{47, 5};
    static constexpr Column Mode{54, 3};
    static constexpr Column Band{59, 7};
    static constexpr Column RstReceived{68, 3};
    static constexpr Column RstSent{73, 3};
    static constexpr Column SiteName{78, 60};
    static constexpr std::size_t QslReceivedColumn = 140;
    static constexpr std::size_t QslSentColumn = 143;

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
    // Each field as shown, untrimmed.
    std::string callsign() const;
    std::string reference() const;
    std::string date() const;
    std::string time() const;
    std::string mode() const;
    std::string band() const;
    std::string rstReceived() const;
    std::string rstSent() const;
    std::string siteName() const;
    char qslReceived() const;
    char qslSent() const;

private:
    std::string field(Column column) const;
    std::size_t offset() const;

    std::string_view m_text;
};

} // namespace zuz
