#pragma once

#include "core/common/FileError.h"
#include "core/texts/Texts.h"
#include "ui/common/AppContext.h"

#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

class QChart;
class QChartView;
class QPushButton;
class QTabWidget;

namespace zuz {

class LogDocument;

// The award's progress as charts, one per tab: sites contacted and confirmed per prefix,
// the sites contacted over the months, contacts per band and per mode. The figures are the
// core's (AwardProgress), drawn again at each change of the log; the chart shown can be
// saved as a PNG or SVG picture.
class ProgressCharts final : public QWidget {
    Q_OBJECT

public:
    ProgressCharts(AppContext& context, Language language, const LogDocument& log,
                   QWidget* parent = nullptr);

    // Writes the chart of the current tab to `file`: SVG for a ".svg" name, PNG otherwise.
    // Fails when the file could not be written; no part of it is left.
    FileWritten saveShownChart(const std::filesystem::path& file) const;

private:
    void setupUi();
    // Draws every chart afresh from the log as it is now.
    void draw();
    void saveAsked();
    QChartView* addChart(const char* objectName, TextId title);
    // A new chart of `view`, titled as the one it replaces.
    static QChart* freshChart(QChartView* view);

    AppContext& m_context;
    Language m_language;
    const LogDocument& m_log;
    QTabWidget* m_tabs = nullptr;
    QChartView* m_prefixes = nullptr;
    QChartView* m_months = nullptr;
    QChartView* m_bands = nullptr;
    QChartView* m_modes = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace zuz
