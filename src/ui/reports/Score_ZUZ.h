#pragma once

#include "core/texts/Language.h"
#include "ui/common/AppContext.h"

#include <QWidget>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuz {

class LogDocument;

// The award score of one ZUZ prefix: the sites of it contacted and those confirmed by a
// received QSL card, counted from the log at each request and again at each change of it.
class Score_ZUZ final : public QWidget {
    Q_OBJECT

public:
    Score_ZUZ(AppContext& context, Language language, const LogDocument& log,
              QWidget* parent = nullptr);

    // Scores the prefix typed in Pref_X.
    void Calculer_Score();

protected:
    // A LanguageChange sets the captions again, in the language the window was opened in:
    // a language chosen later applies when the window is opened again.
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslate();
    // The captions of the two counts: those of the prefix last scored, if any.
    void showCountCaptions();
    // The counts of the prefix last asked for, from the log as it is now.
    void showScore();

    AppContext& m_context;
    Language m_language;
    const LogDocument& m_log;
    std::optional<std::string> m_scoredPrefix;

    QLabel* m_prompt = nullptr;
    QLineEdit* m_prefix = nullptr;
    QPushButton* m_show = nullptr;
    QLabel* m_contactedCaption = nullptr;
    QLineEdit* m_contacted = nullptr;
    QLabel* m_confirmedCaption = nullptr;
    QLineEdit* m_confirmed = nullptr;
};

} // namespace zuz
