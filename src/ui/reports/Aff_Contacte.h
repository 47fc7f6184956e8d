#pragma once

#include "core/reports/ContactedSitesReport.h"
#include "core/services/ReportPrinter.h"
#include "core/texts/Language.h"
#include "ui/common/AppContext.h"

#include <QWidget>

#include <string>

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

namespace zuz {

class LogDocument;
class TextLinesModel;

// The alphanumeric list of the sites the station has contacted, one line per site with
// the count, following the log; saved as a text report or printed.
class Aff_Contacte final : public QWidget {
    Q_OBJECT

public:
    Aff_Contacte(AppContext& context, ReportPrinter& printer, Language language,
                 const LogDocument& log, QWidget* parent = nullptr);

    // Rebuilds the list and the count from the log; done again at each change of the log.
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
    const LogDocument& m_log;
    TextLinesModel* m_sites = nullptr;
    QListView* m_list = nullptr;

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
