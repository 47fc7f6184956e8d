#pragma once

#include <string>

namespace zuz {

// The per-user store of text values, addressed by section and key (application "ZUZ").
// Section names may hold blanks and the characters of a callsign; "Setup " and "Setup"
// are two sections.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `fallback` when the entry does not exist.
    virtual std::string read(const std::string& section, const std::string& key,
                             const std::string& fallback) const = 0;

    // Creates or replaces the entry; it persists after the program ends.
    virtual void write(const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};

} // namespace zuz
