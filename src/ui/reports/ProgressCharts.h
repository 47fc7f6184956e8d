#pragma once

#include "AppContext.h"
#include "common/FileError.h"
#include "texts/Texts.h"

#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

class QChartView;
class QPushButton;
class QTabWidget;

namespace zuz {

// The award's progress as charts, one per tab: sites contacted and confirmed per prefix,
// the sites contacted over the months, contacts per band and per mode. The figures are the
// core's (AwardProgress), read from the log when the window opens; the chart shown can be
// saved as a PNG or SVG picture.
class ProgressCharts final : public QWidget {
    Q_OBJECT

public:
    ProgressCharts(AppContext& context, Language language, std::string stationCallsign,
                   QWidget* parent = nullptr);

    // Writes the chart of the current tab to `file`: SVG for a ".svg" name, PNG otherwise.
    // Fails when the file could not be written; no part of it is left.
    FileWritten saveShownChart(const std::filesystem::path& file) const;

private:
    void setupUi(const std::vector<std::string>& logLines);
    void saveAsked();
    QChartView* addChart(const char* objectName, TextId title);

    AppContext& m_context;
    Language m_language;
    std::string m_stationCallsign;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace zuz
