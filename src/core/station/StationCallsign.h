#pragma once

#include "core/common/FileError.h"
#include "core/station/Settings.h"
#include "core/texts/Texts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// Rules of the station callsign: 1 to 12 characters of A-Z, 0-9 and "_", where "_"
// stands for the "/" of the callsign (a "/" never reaches a file or section name).
namespace station {

inline constexpr std::size_t MaxLength = 12;

enum class Check { Accepted, Empty, TooLong, InvalidCharacter };

// The character that a key typed in the callsign field enters: a-z in upper case,
// "/" as "_"; any other character unchanged.
char filterKey(char typed);

// Checks the candidate (already in upper case) in the order: empty, length, characters.
Check check(std::string_view candidate);

// The message that refuses a candidate of this check; nullopt when it is accepted.
std::optional<TextId> refusalOf(Check check);

// The callsign as shown to the operator: every "_" as "/".
std::string displayForm(std::string_view stored);

// Makes `callsign` the station: a callsign without a log gets an empty one and band and
// mode indexes 0 in its section; the global callsign is written in both cases. Fails
// when the new log could not be created (the settings are written all the same).
FileWritten adopt(std::string_view callsign, const std::filesystem::path& programDirectory,
                  Settings& settings);

} // namespace station
} // namespace zuz
