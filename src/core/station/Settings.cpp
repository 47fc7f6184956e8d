#include "station/Settings.h"

#include <charconv>

namespace zuz {

std::string Settings::globalSection()
{
    return "Setup ";
}

std::string Settings::stationSection(std::string_view callsign)
{
    return globalSection() + std::string(callsign);
}

std::string Settings::global(const std::string& key, const std::string& fallback) const
{
    return m_store.read(globalSection(), key, fallback);
}

void Settings::setGlobal(const std::string& key, const std::string& value)
{
    m_store.write(globalSection(), key, value);
}

std::string Settings::station(std::string_view callsign, const std::string& key,
                              const std::string& fallback) const
{
    return m_store.read(stationSection(callsign), key, fallback);
}

void Settings::setStation(std::string_view callsign, const std::string& key,
                          const std::string& value)
{
    m_store.write(stationSection(callsign), key, value);
}

int Settings::stationIndex(std::string_view callsign, const std::string& key) const
{
    const std::string text = station(callsign, key, "0");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void Settings::setStationIndex(std::string_view callsign, const std::string& key, int index)
{
    setStation(callsign, key, std::to_string(index));
}

bool Settings::stationFlag(std::string_view callsign, const std::string& key) const
{
    return station(callsign, key, "False") == "True";
}

void Settings::setStationFlag(std::string_view callsign, const std::string& key, bool value)
{
    setStation(callsign, key, value ? "True" : "False");
}

std::string Settings::stationCallsign() const
{
    return global(keys::StationCallsign, std::string(NoStation));
}

} // namespace zuz
