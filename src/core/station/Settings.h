#pragma once

#include "services/SettingsStore.h"

#include <string>
#include <string_view>

namespace zuz {

// Names of the settings keys.
namespace keys {
inline const std::string StationCallsign = "Indicatif Station";
inline const std::string ProgramDirectory = "Chemin Repertoire";
inline const std::string Revision = "Revision";
inline const std::string Language = "Language";
inline const std::string Separator = "Separateur";
inline const std::string AutoSiteList = "Liste Auto";
inline const std::string Band = "bande Utilisee";
inline const std::string Mode = "Mode Utilise";
inline const std::string SearchBand = "bande Recherche";
inline const std::string ClusterBand = "bande Cluster";
inline const std::string SiteListRevision = "Revision_Liste";
} // namespace keys

// Typed access to the settings: the global section "Setup " (with its trailing blank) and
// one section per station, "Setup " followed by the station callsign as stored. Nothing
// is cached: every read goes to the store.
class Settings {
public:
    static constexpr std::string_view NoStation = "XXXXX";

    explicit Settings(SettingsStore& store)
        : m_store(store)
    {
    }

    static std::string globalSection();
    static std::string stationSection(std::string_view callsign);

    std::string global(const std::string& key, const std::string& fallback) const;
    void setGlobal(const std::string& key, const std::string& value);

    std::string station(std::string_view callsign, const std::string& key,
                        const std::string& fallback) const;
    void setStation(std::string_view callsign, const std::string& key, const std::string& value);

    // An index stored as decimal text; anything that is not a whole number reads as 0.
    int stationIndex(std::string_view callsign, const std::string& key) const;
    void setStationIndex(std::string_view callsign, const std::string& key, int index);

    // A truth value stored as True or False; anything else reads as false.
    bool stationFlag(std::string_view callsign, const std::string& key) const;
    void setStationFlag(std::string_view callsign, const std::string& key, bool value);

    // The stored station callsign, "XXXXX" when none has been entered.
    std::string stationCallsign() const;

private:
    SettingsStore& m_store;
};

} // namespace zuz
