// The program's report printer, printing to a PDF file whose text is read back.

#include "ui/common/DialogReportPrinter.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zuz;
using Outcome = ReportPrinter::Outcome;

namespace {

const ReportPrinter::Font CourierBold6{"Courier New", 6, true};

// A printer whose "dialog" sends the document to `pdf`.
DialogReportPrinter pdfPrinter(const QString& pdf)
{
    return DialogReportPrinter([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
}

// What a poppler tool says about a PDF file.
QString poppler(const char* name, QStringList arguments)
{
    const QString tool = QStandardPaths::findExecutable(QString::fromUtf8(name));
    if (tool.isEmpty())
        qFatal("%s (poppler-utils) is needed to read printouts back", name);
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file, laid out as printed; pages end with a form feed.
QString pdfText(const QString& pdf)
{
    return poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace

class ReportPrinterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void printsEveryLine_andBreaksPages()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
        std::vector<std::string> lines = {"                     Sites ZUZ contactés par F4ABC", "",
                                          "        Référence     Indicatif", ""};
        for (int i = 1; i <= 300; ++i)
            lines.push_back("      ZUZ  FFF-" + std::to_string(1000 + i) + "  F5ABC");
        auto printer = pdfPrinter(pdf);
        QCOMPARE(printer.print("CALL_Sites_ZUZ_Contactes", lines, CourierBold6), Outcome::Printed);

        // The layout of the text read back keeps the words of each line, not its blanks.
        const QString layout = pdfText(pdf);
        const QString text = layout.simplified();
        QVERIFY(text.startsWith(QStringLiteral("Sites ZUZ contactés par F4ABC Référence Indicatif "
                                               "ZUZ FFF-1001 F5ABC ZUZ FFF-1002 F5ABC")));
        QVERIFY(text.endsWith(QStringLiteral("ZUZ FFF-1299 F5ABC ZUZ FFF-1300 F5ABC")));
        // Some 100 lines of 6 points to a page: 304 lines take three or four pages.
        const auto pages = layout.count(QChar(u'\f'));
        QVERIFY2(pages >= 3 && pages <= 4, qPrintable(QString::number(pages) + " pages"));
        // Where Courier New is not installed another fixed-pitch font stands in, bold.
        const QString fonts = poppler("pdffonts", {pdf});
        QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("(Courier|Mono)\\S*-Bold"))),
                 qPrintable(fonts));
    }

    void cancelledDialog_printsNothing()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
        bool asked = false;
        DialogReportPrinter printer([&](QPrinter& chosen) {
            chosen.setOutputFormat(QPrinter::PdfFormat);
            chosen.setOutputFileName(pdf);
            asked = true;
            return false;
        });
        QCOMPARE(printer.print("report", {"a line"}, CourierBold6), Outcome::Cancelled);
        QVERIFY(asked);
        QVERIFY(!QFile::exists(pdf));
    }

    void printerThatCannotPrint_isNoPrinter()
    {
        auto printer = pdfPrinter(m_dir.filePath(QStringLiteral("missing/folder/report.pdf")));
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QCOMPARE(printer.print("report", {"a line"}, CourierBold6), Outcome::NoPrinter);
    }
};

QTEST_MAIN(ReportPrinterTest)
#include "tst_report_printer.moc"
