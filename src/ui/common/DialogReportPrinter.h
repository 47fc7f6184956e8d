#pragma once

#include "core/services/ReportPrinter.h"

#include <functional>

class QPrinter;
class QWidget;

namespace zuz {

// Prints reports on the printer the operator chooses in the print dialog, a line of text
// per line of the page in the font asked for; a new page begins when a page is full.
class DialogReportPrinter final : public ReportPrinter {
public:
    // Sets up `printer` as the operator wants it; false when the operator cancels.
    using Chooser = std::function<bool(QPrinter& printer)>;

    // The print dialog over `parent` chooses; tests choose a PDF file instead.
    explicit DialogReportPrinter(QWidget* parent = nullptr);
    explicit DialogReportPrinter(Chooser chooser);

    Outcome print(const std::string& documentName, const std::vector<std::string>& lines,
                  const Font& font) override;

private:
    Chooser m_choose;
};

} // namespace zuz
