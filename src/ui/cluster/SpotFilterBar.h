#pragma once

#include "core/cluster/SpotAlerts.h"
#include "core/cluster/SpotFilter.h"
#include "core/services/SettingsStore.h"
#include "core/texts/Language.h"

#include <QWidget>

#include <string_view>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;

namespace zuz {

// The hunter's choices above the spots: which spots show (award spots only, bands, modes,
// new marks only, programmes), how long a spot stays, and which new spots raise an alert.
// Each choice is stored at once and comes back at the next start.
class SpotFilterBar final : public QWidget {
    Q_OBJECT

public:
    explicit SpotFilterBar(SettingsStore& settings, QWidget* parent = nullptr);

    void retranslate(Language language);

    cluster::SpotFilter filter() const;
    long long ageSeconds() const;
    cluster::SpotAlerts::Choice alerts() const;
    bool alertSounds() const;

signals:
    void filterChanged();
    void ageChanged();

private:
    QToolButton* menuButton(const char* objectName);
    QAction* choice(QMenu* menu, const QString& objectName, const QString& text, bool checked);
    void load();
    void storeFilter();
    void storeAlerts();
    void showChosenCounts();

    SettingsStore& m_settings;
    Language m_language = Language::Francais;
    QCheckBox* m_awardOnly = nullptr;
    QToolButton* m_bands = nullptr;
    QToolButton* m_modes = nullptr;
    QCheckBox* m_newOnly = nullptr;
    QLabel* m_prefixesLabel = nullptr;
    QLineEdit* m_prefixes = nullptr;
    QLabel* m_ageLabel = nullptr;
    QSpinBox* m_age = nullptr;
    QToolButton* m_alerts = nullptr;
    QAction* m_alertNewSite = nullptr;
    QAction* m_alertNewBand = nullptr;
    QAction* m_alertNewMode = nullptr;
    QAction* m_alertSound = nullptr;
};

} // namespace zuz
