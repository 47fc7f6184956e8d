#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace zuz {

// The modal window that shows how many bytes a download has received, with a cancel
// button. It opens at the first report, so that nothing shows when no download starts.
class DownloadProgressWindow {
public:
    // `label` is followed by the count of bytes.
    DownloadProgressWindow(QWidget* parent, QString label);
    ~DownloadProgressWindow();
    DownloadProgressWindow(const DownloadProgressWindow&) = delete;
    DownloadProgressWindow& operator=(const DownloadProgressWindow&) = delete;

    // Shows the bytes received; false once the operator has cancelled.
    bool show(long long received);
    void close();

private:
    QWidget* m_parent;
    QString m_label;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace zuz
