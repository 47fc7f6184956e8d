#pragma once

#include <string_view>

namespace zuz {

// Where a setting lives: the program's section "Setup " or the section of one station.
enum class Scope { Program, Station };

// How a setting's value is stored as text.
enum class ValueType {
    Text,       // any text, as is
    Index,      // a list index as decimal text, "-1" for a text not in the list
    Flag,       // "True" or "False"
    Language,   // "Francais", "Italien" or "Anglais"
    UpdateMode, // "Oui" for automatic, "Non" for manual
    Number,     // a whole number as decimal text
    YesNo,      // "Oui" or "Non"; any other text reads as the default
};

// One entry of the settings table: its key and its default, both as stored. The scope
// and the type are part of the entry's C++ type, so that `Settings` offers each entry
// only the accessors that fit it.
template <Scope S, ValueType T> struct Setting {
    static constexpr Scope scope = S;
    static constexpr ValueType type = T;

    std::string_view key;
    std::string_view fallback; // read when the entry does not exist
};

using ProgramText = Setting<Scope::Program, ValueType::Text>;
using ProgramNumber = Setting<Scope::Program, ValueType::Number>;
using ProgramYesNo = Setting<Scope::Program, ValueType::YesNo>;
using StationText = Setting<Scope::Station, ValueType::Text>;
using StationIndex = Setting<Scope::Station, ValueType::Index>;
using StationFlag = Setting<Scope::Station, ValueType::Flag>;
using StationLanguage = Setting<Scope::Station, ValueType::Language>;
using StationUpdateMode = Setting<Scope::Station, ValueType::UpdateMode>;
using StationYesNo = Setting<Scope::Station, ValueType::YesNo>;

// Every setting the program keeps.
namespace setting {

// clang-format off
//               scope, type       name               key                    default
inline constexpr ProgramText       StationCallsign  {"Indicatif Station",    "XXXXX"};
inline constexpr ProgramText       ProgramDirectory {"Chemin Repertoire",    ""}; // never read
inline constexpr ProgramText       Revision         {"Revision",             ""}; // never read
// Hosts of the outside services (scheme and host); an empty host reaches nothing.
inline constexpr ProgramText       SiteListServer   {"Serveur Liste Sites",  ""};
inline constexpr ProgramText       ClusterServer    {"Serveur Cluster",      ""};
inline constexpr ProgramText       OnlineLogServer  {"Serveur Log En Ligne", ""};
inline constexpr ProgramText       RulesServer      {"Serveur Reglement",    ""};
// The DX cluster of the spots window, "host:port"; empty: no cluster.
inline constexpr ProgramText       ClusterTelnet    {"Cluster Telnet",       ""};
// The radio: a Hamlib model number (0: none), its port, its serial speed (0: the model's).
inline constexpr ProgramNumber     RadioModel       {"Radio Modele",         "0"};
inline constexpr ProgramText       RadioPort        {"Radio Port",           ""};
inline constexpr ProgramNumber     RadioSpeed       {"Radio Vitesse",        "0"};

inline constexpr StationLanguage   Language         {"Language",             "Francais"};
inline constexpr StationFlag       Separator        {"Separateur",           "False"};
// Any text but "Oui", this default included, means manual update.
inline constexpr StationUpdateMode AutoSiteList     {"Liste Auto",           "NON"};
inline constexpr StationIndex      Band             {"bande Utilisee",       "0"};
inline constexpr StationIndex      Mode             {"Mode Utilise",         "0"};
inline constexpr StationIndex      SearchBand       {"bande Recherche",      "0"};
inline constexpr StationIndex      ClusterBand      {"bande Cluster",        "0"};
// The first 19 characters of the first line of the site list last installed.
inline constexpr StationText       SiteListRevision {"Revision_Liste",       "Rev 000 01/01/12"};
// Whether a save asks "Voulez vous enregistrer ces données ?" first.
inline constexpr StationYesNo      ConfirmSave      {"Confirmer chaque QSO", "Oui"};
// How a site already contacted is told: "Fenetre" (a message box) or "Bandeau" (a line).
inline constexpr StationText       SiteAlertForm    {"Alerte Site Deja Contacte", "Fenetre"};
// Whether a screen reader is told each change of the radio's status.
inline constexpr StationYesNo      AnnounceRadio    {"Annonce Radio",        "Non"};
// The main window's place and size, and its docks, as Qt saves them (base64); the spots
// window "Oui" when it was open at the last exit.
inline constexpr ProgramText       MainGeometry     {"Fenetre Principale",   ""};
inline constexpr ProgramText       MainLayout       {"Disposition Fenetre",  ""};
inline constexpr ProgramText       SpotsOpen        {"Spots Ouverts",        "Non"};
// The spots window's filters: bands and modes separated by ";" (empty: all), programme
// prefixes separated by blanks (empty: all).
inline constexpr ProgramYesNo      SpotsAwardOnly   {"Spots ZUZ Seuls",      "Non"};
inline constexpr ProgramText       SpotsBands       {"Spots Bandes",         ""};
inline constexpr ProgramText       SpotsModes       {"Spots Modes",          ""};
inline constexpr ProgramYesNo      SpotsNewOnly     {"Spots Nouveaux Seuls", "Non"};
inline constexpr ProgramText       SpotsPrefixes    {"Spots Programmes",     ""};
// Minutes after its last spot that an activation leaves the list (it fades at half).
inline constexpr ProgramNumber     SpotsAge         {"Spots Duree",          "30"};
// Which new spots raise a desktop notification, and whether it sounds.
inline constexpr ProgramYesNo      AlertNewSite     {"Alerte Nouveau Site",  "Oui"};
inline constexpr ProgramYesNo      AlertNewBand     {"Alerte Nouvelle Bande", "Non"};
inline constexpr ProgramYesNo      AlertNewMode     {"Alerte Nouveau Mode",  "Non"};
inline constexpr ProgramYesNo      AlertSound       {"Alerte Sonore",        "Non"};
// clang-format on

} // namespace setting
} // namespace zuz
