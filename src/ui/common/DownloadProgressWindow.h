#pragma once

#include <memory>
#include <string>

class QProgressDialog;
class QWidget;

namespace zuz {

// The modal window that shows how many bytes a download has received, with a cancel
// button. It opens at the first report, so that nothing shows when no download starts.
class DownloadProgressWindow {
public:
    // `label` shows the count of bytes at its placeholder "%1" (UTF-8).
    DownloadProgressWindow(QWidget* parent, std::string label);
    ~DownloadProgressWindow();
    DownloadProgressWindow(const DownloadProgressWindow&) = delete;
    DownloadProgressWindow& operator=(const DownloadProgressWindow&) = delete;

    // Shows the bytes received; false once the operator has cancelled.
    bool show(long long received);
    void close();

private:
    QWidget* m_parent;
    std::string m_label;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace zuz
