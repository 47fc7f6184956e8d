#include "ui/common/DownloadProgressWindow.h"

#include "core/texts/Placeholders.h"
#include "platform/TextCodec.h"

#include <QProgressDialog>

namespace zuz {

DownloadProgressWindow::DownloadProgressWindow(QWidget* parent, std::string label)
    : m_parent(parent)
    , m_label(std::move(label))
{
}

DownloadProgressWindow::~DownloadProgressWindow() = default;

bool DownloadProgressWindow::show(long long received)
{
    if (!m_dialog) {
        m_dialog = std::make_unique<QProgressDialog>(m_parent);
        m_dialog->setWindowTitle(QStringLiteral("QOR_ZUZ"));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        // The size of the list is not known beforehand: a busy bar. The window shows at
        // once; a progress dialog starts counting towards its showing only once a value
        // is set.
        m_dialog->setRange(0, 0);
        m_dialog->setMinimumDuration(0);
        m_dialog->setValue(0);
    }
    m_dialog->setLabelText(codec::fromUtf8(fill(m_label, {std::to_string(received)})));
    return !m_dialog->wasCanceled();
}

void DownloadProgressWindow::close()
{
    m_dialog.reset();
}

} // namespace zuz
