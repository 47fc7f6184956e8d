#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuz {

// One contact as one line of the log file: 127 characters in fixed columns.
struct QsoRecord {
    // Start column (1-based) and width of each field of the log line.
    struct Column {
        std::size_t start;
        std::size_t width;
    };
    static constexpr Column Callsign{1, 12};
    static constexpr Column Filler{13, 5};
    static constexpr Column FillerTag{14, 4};
    static constexpr Column ReferenceField{18, 10};
    static constexpr Column RepeatMark{28, 1};
    static constexpr Column Date{29, 8};
    static constexpr Column Time{38, 5};
    static constexpr Column Mode{44, 3};
    static constexpr Column Band{48, 7};
    static constexpr Column RstReceived{56, 3};
    static constexpr Column RstSent{60, 3};
    static constexpr Column SiteName{64, 60};
    static constexpr std::size_t QslReceivedColumn = 125;
    static constexpr std::size_t QslSentColumn = 127;
    static constexpr std::size_t LineWidth = 127;

    std::string callsign;
    std::string filler = "     ";
    std::string reference;
    char repeatMark = ' ';
    std::string date;
    std::string time;
    std::string mode;
    std::string band;
    std::string rstReceived;
    std::string rstSent;
    std::string siteName;
    char qslReceived = ' ';
    char qslSent = ' ';

    // The fields of a log line, untrimmed; columns beyond a short line read as blank.
    static QsoRecord fromLine(std::string_view line);

    // The log line: every field left-aligned in its width (cut when longer), single blanks
    // between them, always exactly LineWidth characters.
    std::string toLine() const;

    static std::string field(std::string_view line, Column column);
};

} // namespace zuz
