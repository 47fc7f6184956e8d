#pragma once

#include "core/sites/SiteDetail.h"
#include "core/texts/Language.h"
#include "ui/common/AppContext.h"

#include <QPointer>
#include <QWidget>

#include <string_view>
#include <vector>

class QLabel;

namespace zuz {

// What the site list says about the reference of the contact shown in the main window:
// programme prefix, continent, reference and site name. The country box stays empty:
// no column of the list holds a country.
class Detail_Site final : public QWidget {
    Q_OBJECT

public:
    // The button's click: with no contact shown, says to click a line; with the window
    // already open, brings it forward as it is; otherwise reads the site list for the
    // reference of `selectedLine` and opens the window, or says there is no data and
    // opens none.
    static void open(QPointer<Detail_Site>& window, const AppContext& context, Language language,
                     bool contactShown, std::string_view selectedLine);

    Detail_Site(const SiteDetail& detail, Language language, QWidget* parent = nullptr);

protected:
    // A LanguageChange sets the captions again, in the language the window was opened in:
    // a language chosen later applies when the window is opened again.
    void changeEvent(QEvent* event) override;

private:
    void setupUi(const SiteDetail& detail);
    void retranslate();

    Language m_language;
    QLabel* m_title = nullptr;
    // The caption of each box, in the order the boxes are shown.
    std::vector<QLabel*> m_captions;
};

} // namespace zuz
