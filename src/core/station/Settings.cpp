/*
 * Maps typed setting entries onto a text store keyed by section and key. read and write choose the
 * section from the entry's scope, and the typed accessors turn the text into numbers, flags,
 * languages and yes/no answers. A missing key reads as the entry's fallback through the store.
 * Malformed text falls back to the table default for numbers, indexes and yes/no, but reads as
 * false for flags and as manual for the update mode.
 */
#include "core/station/Settings.h"

#include <charconv>

namespace zuz {

namespace {

// The words the store holds for truth values and for the update mode.
constexpr std::string_view True = "True";
constexpr std::string_view False = "False";
constexpr std::string_view Yes = "Oui";
constexpr std::string_view No = "Non";
constexpr std::string_view Automatic = Yes;
constexpr std::string_view Manual = No;

// A station setting appends the station, so "ABC" gives "Setup ABC". An empty station gives the
// program's section.
std::string sectionOf(Scope scope, std::string_view station)
{
    std::string section = "Setup ";
    if (scope == Scope::Station)
        section += station;
    return section;
}

// "Oui" or "Non" as stored, any other text as the default.
bool yesOrDefault(std::string_view stored, std::string_view fallback)
{
    // The comparison is case-sensitive: "OUI" is neither word and reads as the default.
    return stored == Yes || stored == No ? stored == Yes : fallback == Yes;
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, trailing text, a leading "+" and values beyond int. For example, "12a"
    // gives nullopt.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

template <Scope S, ValueType T>
std::string Settings::read(const Setting<S, T>& setting, std::string_view station) const
{
    return m_store.read(sectionOf(S, station), std::string(setting.key),
                        std::string(setting.fallback));
}

template <Scope S, ValueType T>
void Settings::write(const Setting<S, T>& setting, std::string_view station, std::string_view value)
{
    m_store.write(sectionOf(S, station), std::string(setting.key), std::string(value));
}

std::string Settings::text(const ProgramText& setting) const
{
    return read(setting, {});
}

void Settings::setText(const ProgramText& setting, std::string_view value)
{
    write(setting, {}, value);
}

// Stored text that is not a whole number reads as the default; value() would throw
// std::bad_optional_access if that default were not one.
int Settings::number(const ProgramNumber& setting) const
{
    // The defaults of the table are whole numbers.
    return wholeNumber(read(setting, {})).value_or(wholeNumber(setting.fallback).value());
}

void Settings::setNumber(const ProgramNumber& setting, int value)
{
    write(setting, {}, std::to_string(value));
}

std::string Settings::text(const StationText& setting, std::string_view station) const
{
    return read(setting, station);
}

void Settings::setText(const StationText& setting, std::string_view station, std::string_view value)
{
    write(setting, station, value);
}

int Settings::index(const StationIndex& setting, std::string_view station) const
{
    // The defaults of the table are whole numbers.
    return wholeNumber(read(setting, station)).value_or(wholeNumber(setting.fallback).value());
}

void Settings::setIndex(const StationIndex& setting, std::string_view station, int index)
{
    write(setting, station, std::to_string(index));
}

// Only the exact text "True" is true; a missing key reads as the fallback, "False".
bool Settings::flag(const StationFlag& setting, std::string_view station) const
{
    return read(setting, station) == True;
}

void Settings::setFlag(const StationFlag& setting, std::string_view station, bool value)
{
    write(setting, station, value ? True : False);
}

std::string Settings::stationCallsign() const
{
    return text(setting::StationCallsign);
}

void Settings::setStationCallsign(std::string_view callsign)
{
    setText(setting::StationCallsign, callsign);
}

std::optional<Language> Settings::language(std::string_view station) const
{
    // nullopt when the stored name is not one that languageFromName recognises.
    return languageFromName(read(setting::Language, station));
}

Language Settings::languageOrDefault(std::string_view station) const
{
    // The default of the table names a language.
    return language(station).value_or(languageFromName(setting::Language.fallback).value());
}

void Settings::setLanguage(std::string_view station, Language language)
{
    write(setting::Language, station, languageName(language));
}

bool Settings::automaticSiteListUpdate(std::string_view station) const
{
    // Only the exact "Oui" means automatic; the default "NON" and every other text mean manual.
    return read(setting::AutoSiteList, station) == Automatic;
}

void Settings::setAutomaticSiteListUpdate(std::string_view station, bool automatic)
{
    write(setting::AutoSiteList, station, automatic ? Automatic : Manual);
}

bool Settings::yes(const StationYesNo& setting, std::string_view station) const
{
    return yesOrDefault(read(setting, station), setting.fallback);
}

void Settings::setYes(const StationYesNo& setting, std::string_view station, bool value)
{
    write(setting, station, value ? Yes : No);
}

bool Settings::yes(const ProgramYesNo& setting) const
{
    return yesOrDefault(read(setting, {}), setting.fallback);
}

void Settings::setYes(const ProgramYesNo& setting, bool value)
{
    write(setting, {}, value ? Yes : No);
}

} // namespace zuz
