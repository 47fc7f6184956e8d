#pragma once

#include "core/services/ReportPrinter.h"

#include <string>
#include <vector>

namespace zuz::test {

// A printer that keeps what it was asked to print and answers as told, so a window's
// printing can be checked without a print dialog.
class RecordingPrinter final : public ReportPrinter {
public:
    Outcome answer = Outcome::Printed;
    int requests = 0;
    std::string documentName;
    std::vector<std::string> printed; // empty unless the answer is Printed
    Font font;

    Outcome print(const std::string& name, const std::vector<std::string>& lines,
                  const Font& usedFont) override
    {
        ++requests;
        documentName = name;
        font = usedFont;
        if (answer == Outcome::Printed)
            printed = lines;
        return answer;
    }
};

} // namespace zuz::test
