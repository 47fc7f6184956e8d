#pragma once

#include <string>
#include <vector>

namespace zuz {

// Prints a report: asks the operator for the printer (the print dialog), then prints the
// lines in one font, one line of the page per line, the page length deciding the breaks.
class ReportPrinter {
public:
    enum class Outcome { Printed, Cancelled, NoPrinter };

    struct Font {
        std::string family;
        int pointSize = 10;
        bool bold = false;
    };

    virtual ~ReportPrinter() = default;

    // `documentName` names the print job; `lines` are UTF-8. Nothing is printed unless
    // the result is Printed.
    virtual Outcome print(const std::string& documentName, const std::vector<std::string>& lines,
                          const Font& font) = 0;
};

} // namespace zuz
