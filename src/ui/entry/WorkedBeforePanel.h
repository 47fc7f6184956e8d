#pragma once

#include "core/log/LogLines.h"
#include "core/log/WorkedBefore.h"
#include "core/texts/Language.h"

#include <QGroupBox>

#include <string>

class QLabel;
class QListView;
class QStringListModel;

namespace zuz {

// Beside the entry fields: the earlier contacts of the callsign being entered, newest
// first, once it is confirmed; then those of the site and the bands and modes it was worked
// on, once the reference is confirmed. The log is indexed once per load, so a look-up is
// instant whatever its size.
class WorkedBeforePanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit WorkedBeforePanel(QWidget* parent = nullptr);

    // The log's index as it now is; what is shown is looked up again in it. The index must
    // outlive the panel or be replaced first.
    void setLog(const WorkedBefore& index);
    void setLanguage(Language language);

    // The earlier contacts of the station of `callsign` (the log's code page).
    void showStation(const std::string& callsign);
    // The earlier contacts with the site of `reference`, and its bands and modes.
    void showSite(const std::string& reference);
    // Shows nothing, as when no contact is being entered.
    void clear();
    // The line that says the site is already in the log, above its contacts; empty hides it.
    void showAlert(const QString& text);

private:
    QListView* list(const char* objectName);
    void refresh();
    void refreshStation();
    void refreshSite();

    const WorkedBefore* m_index = &WorkedBefore::empty();
    Language m_language = Language::Francais;
    std::string m_station;   // the callsign shown; empty when none
    std::string m_reference; // the reference shown; empty when none

    QLabel* m_stationTitle = nullptr;
    QStringListModel* m_stationContacts = nullptr;
    QLabel* m_alert = nullptr;
    QLabel* m_siteTitle = nullptr;
    QLabel* m_siteBands = nullptr;
    QStringListModel* m_siteContacts = nullptr;
};

} // namespace zuz
