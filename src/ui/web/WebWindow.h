#pragma once

#include "core/texts/Language.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace zuz {

class WebPage;

// A window that shows one outside page under a title: the frame, the title label and
// the web view the three web windows have in common.
class WebWindow : public QWidget {
    Q_OBJECT

public:
    WebPage* page() const { return m_page; }

protected:
    WebWindow(const char* objectName, const char* titleLabelName, Language language,
              QWidget* parent);

    // Lays the window out once its own controls are added above the page, and centres it.
    void finishLayout();

    // Sets the window's captions in m_language; each window calls it once it is built.
    virtual void retranslate() = 0;
    // A LanguageChange sets the captions again, in the language the window was opened in:
    // a language chosen later applies when the window is opened again.
    void changeEvent(QEvent* event) override;

    const Language m_language;
    QVBoxLayout* m_frameLayout = nullptr;
    QLabel* m_title = nullptr;

private:
    WebPage* m_page = nullptr;
};

} // namespace zuz
