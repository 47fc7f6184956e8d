/*
 * Base of the three web windows. It builds a titled frame above a WebPage that takes all the
 * remaining height. Subclasses add their own controls to m_frameLayout under the title, call their
 * retranslate, and then call finishLayout, which sets a fixed size and centres the window. A
 * LanguageChange event runs the subclass's retranslate again, with the language fixed at
 * construction.
 */
#include "ui/web/WebWindow.h"

#include "ui/common/WindowPlacement.h"
#include "ui/web/WebPage.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zuz {

WebWindow::WebWindow(const char* objectName, const char* titleLabelName, Language language,
                     QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_language(language)
{
    setObjectName(QString::fromUtf8(objectName));
    // The windows are not kept by their creator, so each frees itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_frameLayout = new QVBoxLayout(frame);
    m_title = new QLabel(frame);
    m_title->setObjectName(QString::fromUtf8(titleLabelName));
    // The title is drawn in the label's own font, made bold.
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_frameLayout->addWidget(m_title);
    layout->addWidget(frame);
    m_page = new WebPage(language, this);
    // The stretch factor 1 gives the page all the height the frame does not need.
    layout->addWidget(m_page, 1);
}

void WebWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WebWindow::finishLayout()
{
    // The size is fixed at 1000 by 720, whatever the controls ask for, and the window is then
    // centred on the screen.
    resize(1000, 720);
    centreOnScreen(this);
}

} // namespace zuz
