/*
 * Window that shows one manual file in a QTextBrowser filling the whole window without margins.
 * Links to outside addresses open in the desktop's browser, as setOpenExternalLinks asks, while
 * the others are followed inside the browser. open() can later point the same window at another
 * file.
 */
#include "ui/web/ManualWindow.h"

#include "ui/common/AccessibleNames.h"
#include "ui/common/WindowPlacement.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zuz {

ManualWindow::ManualWindow(const std::filesystem::path& manual, const QString& title,
                           QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Mode_Emploi"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("Manuel"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(900, 700);
    centreOnScreen(this);
    open(manual);
}

void ManualWindow::open(const std::filesystem::path& manual)
{
    // The path is turned into a local file URL, so setSource reads the file and starts at its top.
    m_browser->setSource(QUrl::fromLocalFile(QString::fromStdString(manual.string())));
}

} // namespace zuz
