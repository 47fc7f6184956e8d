#pragma once

#include "core/log/LogFile.h"
#include "core/station/Settings.h"
#include "core/texts/Language.h"

#include <QObject>

#include <filesystem>
#include <string>

namespace zuz {

// What the main window shares with its entry chain and log tools: the station, the
// interface language, the entry mode, the separators option and whether a logged contact is
// being modified. Each change is signalled, so the helpers follow it without holding the
// window.
class EntryState final : public QObject {
    Q_OBJECT

public:
    explicit EntryState(std::filesystem::path programDirectory, QObject* parent = nullptr);

    const std::string& stationCallsign() const { return m_stationCallsign; }
    void setStationCallsign(std::string callsign) { m_stationCallsign = std::move(callsign); }
    // The log of the current station.
    LogFile logFile() const { return LogFile(m_programDirectory, m_stationCallsign); }

    Language language() const { return m_language; }
    void setLanguage(Language language);

    // Real-time entry: a new contact takes its date and time from the clock.
    bool realTimeMode() const { return m_realTimeMode; }
    void setRealTimeMode(bool realTime);

    // The automatic "/" and ":" typed into the date and the time, read at every key.
    bool separatorsOn() const { return m_separators; }
    void setSeparators(bool on) { m_separators = on; }

    // A contact opened by a double click is being modified.
    bool editMode() const { return m_editMode; }
    void setEditMode(bool editMode) { m_editMode = editMode; }

signals:
    void languageChanged();
    void realTimeModeChanged();

private:
    std::filesystem::path m_programDirectory;
    std::string m_stationCallsign{Settings::NoStation};
    Language m_language = Language::Francais;
    bool m_realTimeMode = true;
    bool m_separators = false;
    bool m_editMode = false;
};

} // namespace zuz
