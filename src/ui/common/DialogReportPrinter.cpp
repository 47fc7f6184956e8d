/*
 * Prints lines of text on a QPrinter. The chooser (the print dialog, or one a test gives) sets up
 * the printer. A QPainter then draws each line in a fixed-pitch font, and paintLines starts a new
 * page when the next line would pass the bottom.
 */
#include "ui/common/DialogReportPrinter.h"

#include "platform/TextCodec.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace zuz {
namespace {

QFont printerFont(const ReportPrinter::Font& font)
{
    QFont chosen(codec::fromUtf8(font.family), font.pointSize,
                 font.bold ? QFont::Bold : QFont::Normal);
    // Where the family is not installed, another fixed-pitch font keeps the columns.
    chosen.setStyleHint(QFont::TypeWriter);
    chosen.setFixedPitch(true);
    return chosen;
}

// Draws the lines from the top of the page down, starting a new page when one is full.
void paintLines(QPrinter& printer, QPainter& painter, const std::vector<std::string>& lines)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // The height of the printable area in device pixels, the same units the painter draws in.
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int baseline = metrics.ascent();
    for (const auto& line : lines) {
        // A line moves to a new page when its descent would pass the bottom. With ascent 40,
        // descent 10, spacing 55 and height 200, baselines 40, 95 and 150 fit, and the fourth, at
        // 205, starts a new page.
        if (baseline + metrics.descent() > pageHeight) {
            printer.newPage();
            baseline = metrics.ascent();
        }
        painter.drawText(0, baseline, codec::fromUtf8(line));
        baseline += metrics.lineSpacing();
    }
}

} // namespace

DialogReportPrinter::DialogReportPrinter(QWidget* parent)
    : m_choose([parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    })
{
}

DialogReportPrinter::DialogReportPrinter(Chooser chooser)
    : m_choose(std::move(chooser))
{
}

ReportPrinter::Outcome DialogReportPrinter::print(const std::string& documentName,
                                                  const std::vector<std::string>& lines,
                                                  const Font& font)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(codec::fromUtf8(documentName));
    // A cancelled choice returns before any painter opens, so no job is begun.
    if (!m_choose(printer))
        return Outcome::Cancelled;
    QPainter painter;
    if (!painter.begin(&printer))
        return Outcome::NoPrinter;
    painter.setFont(printerFont(font));
    paintLines(printer, painter, lines);
    // A failed end() is reported as NoPrinter, just like a failed begin().
    return painter.end() ? Outcome::Printed : Outcome::NoPrinter;
}

} // namespace zuz
