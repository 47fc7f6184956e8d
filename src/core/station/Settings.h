#pragma once

#include "core/services/SettingsStore.h"
#include "core/station/Setting.h"
#include "core/texts/Language.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// Typed access to the settings of the table in Setting.h: the program's section "Setup "
// (with its trailing blank) and one section per station, "Setup " followed by the station
// callsign as stored. A setting that does not exist reads as its default. Nothing is
// cached: every read goes to the store.
class Settings {
public:
    static constexpr std::string_view NoStation = setting::StationCallsign.fallback;

    explicit Settings(SettingsStore& store)
        : m_store(store)
    {
    }

    std::string text(const ProgramText& setting) const;
    void setText(const ProgramText& setting, std::string_view value);

    // A stored text that is not a whole number reads as the default.
    int number(const ProgramNumber& setting) const;
    void setNumber(const ProgramNumber& setting, int value);

    std::string text(const StationText& setting, std::string_view station) const;
    void setText(const StationText& setting, std::string_view station, std::string_view value);

    // A stored text that is not a whole number reads as the default.
    int index(const StationIndex& setting, std::string_view station) const;
    void setIndex(const StationIndex& setting, std::string_view station, int index);

    // Any stored text but "True" reads as false.
    bool flag(const StationFlag& setting, std::string_view station) const;
    void setFlag(const StationFlag& setting, std::string_view station, bool value);

    // The stored station callsign, "XXXXX" when none has been entered.
    std::string stationCallsign() const;
    void setStationCallsign(std::string_view callsign);

    // The station's language; nullopt when the stored text names none of the three.
    std::optional<Language> language(std::string_view station) const;
    // The same, with a text that names no language read as the default.
    Language languageOrDefault(std::string_view station) const;
    void setLanguage(std::string_view station, Language language);

    // True only when the stored text is exactly "Oui" (case counts).
    bool automaticSiteListUpdate(std::string_view station) const;
    void setAutomaticSiteListUpdate(std::string_view station, bool automatic);

    // True for "Oui", false for "Non"; any other text reads as the default.
    bool yes(const StationYesNo& setting, std::string_view station) const;
    void setYes(const StationYesNo& setting, std::string_view station, bool value);
    bool yes(const ProgramYesNo& setting) const;
    void setYes(const ProgramYesNo& setting, bool value);

private:
    template <Scope S, ValueType T>
    std::string read(const Setting<S, T>& setting, std::string_view station) const;
    template <Scope S, ValueType T>
    void write(const Setting<S, T>& setting, std::string_view station, std::string_view value);

    SettingsStore& m_store;
};

} // namespace zuz
