#pragma once

#include "core/station/Settings.h"
#include "ui/web/WebWindow.h"

#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace zuz {

// The DX-cluster spots of one band, from the cluster statistics service; the band last
// shown is remembered per station.
class Cluster final : public WebWindow {
    Q_OBJECT

public:
    Cluster(Settings& settings, std::string stationCallsign, Language language,
            QWidget* parent = nullptr);

    // Remembers the chosen band and shows its page.
    void Afficher_Cluster();

private:
    void retranslate() override;

    Settings& m_settings;
    std::string m_station;
    QLabel* m_qrg = nullptr;
    QComboBox* m_band = nullptr;
    QPushButton* m_show = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace zuz
