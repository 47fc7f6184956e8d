#pragma once

#include <QWidget>

#include <filesystem>

class QTextBrowser;

namespace zuz {

// The user manual of one language, opened at its contents, its links followed inside.
class ManualWindow final : public QWidget {
    Q_OBJECT

public:
    ManualWindow(const std::filesystem::path& manual, const QString& title,
                 QWidget* parent = nullptr);

    // Shows another manual (the language changed) at its contents.
    void open(const std::filesystem::path& manual);

private:
    QTextBrowser* m_browser = nullptr;
};

} // namespace zuz
