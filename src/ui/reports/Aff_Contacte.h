#pragma once

#include "AppContext.h"
#include "reports/ContactedSitesReport.h"
#include "services/ReportPrinter.h"
#include "texts/Language.h"

#include <QWidget>

#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

namespace zuz {

class TextLinesModel;

// The alphanumeric list of the sites the station has contacted, one line per site with
// the count, read from the log when the window opens; saved as a text report or printed.
class Aff_Contacte final : public QWidget {
    Q_OBJECT

public:
    Aff_Contacte(AppContext& context, ReportPrinter& printer, Language language,
                 std::string stationCallsign, QWidget* parent = nullptr);

    // Rebuilds the list and the count from the log file.
    void Charger_Sites_Contactes();

protected:
    // A LanguageChange sets the captions again, in the language the window was opened in:
    // a language chosen later applies when the window is opened again.
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslate();
    void save();
    void print();
    ContactedSitesReport::Heading heading() const;

    AppContext& m_context;
    ReportPrinter& m_printer;
    Language m_language;
    std::string m_stationCallsign;
    TextLinesModel* m_sites = nullptr;

    QGroupBox* m_countFrame = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_qslColumns = nullptr;
    QLabel* m_qsl = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_quit = nullptr;
};

} // namespace zuz
