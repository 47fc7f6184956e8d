#pragma once

#include "core/texts/Language.h"
#include "ui/common/AppContext.h"

#include <QWidget>

#include <string>

class QLabel;
class QListView;

namespace zuz {

class LogDocument;

class TextLinesModel;

// The ZUZ prefixes the log holds, each once and in order, with the text the site list
// gives for each; built from the log and the site list, again at each change of the log.
class Liste_Prefixes final : public QWidget {
    Q_OBJECT

public:
    Liste_Prefixes(AppContext& context, Language language, const LogDocument& log,
                   QWidget* parent = nullptr);

protected:
    // A LanguageChange sets the captions again, in the language the window was opened in:
    // a language chosen later applies when the window is opened again.
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslate();
    void fill();

    AppContext& m_context;
    Language m_language;
    const LogDocument& m_log;
    QListView* m_list = nullptr;
    TextLinesModel* m_prefixes = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_header = nullptr;
};

} // namespace zuz
