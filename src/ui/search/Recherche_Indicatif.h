#pragma once

#include "core/search/QsoSearch.h"
#include "core/texts/Language.h"
#include "ui/common/AppContext.h"

#include <QWidget>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace zuz {

class LogListModel;
class TextLinesModel;

// The search of the logged contacts by callsign, reference or band over the lines of the
// main list; a double click on a found contact hands it back to the main window.
class Recherche_Indicatif final : public QWidget {
    Q_OBJECT

public:
    Recherche_Indicatif(AppContext& context, const LogListModel& log, Language language,
                        std::string stationCallsign, QWidget* parent = nullptr);

    // Runs one search with the selected option, whichever field received the Enter.
    void Rechercher_QSO();

signals:
    // The operator chose the contact of main-list row `row` (0-based); the window closes.
    void contactChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A LanguageChange sets the captions again, in the language the window was opened in:
    // a language chosen later applies when the window is opened again.
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslate();
    void selectStoredBand();
    void connectControls();
    QsoSearch::Criterion selectedCriterion() const;
    QString wantedText(QsoSearch::Criterion criterion) const;
    void enterPressed(QsoSearch::Criterion field);
    void showFound(QsoSearch::Criterion criterion, const std::string& wanted);
    void returnToLog(const QModelIndex& found);
    void inform(TextId id);

    AppContext& m_context;
    const LogListModel& m_log;
    Language m_language;
    std::string m_stationCallsign;
    TextLinesModel* m_found = nullptr;
    std::vector<std::size_t> m_foundRows;
    // The last search that ran, repeated when the main list is rebuilt so that the found
    // lines and their rows keep describing the log.
    std::optional<std::pair<QsoSearch::Criterion, std::string>> m_lastSearch;

    QButtonGroup* m_options = nullptr;
    QRadioButton* m_byCallsign = nullptr;
    QRadioButton* m_byReference = nullptr;
    QRadioButton* m_byBand = nullptr;
    QLineEdit* m_callsign = nullptr;
    QLineEdit* m_reference = nullptr;
    QComboBox* m_band = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_qslColumns = nullptr;
    QLabel* m_qsl = nullptr;
    QPushButton* m_quit = nullptr;
};

} // namespace zuz
