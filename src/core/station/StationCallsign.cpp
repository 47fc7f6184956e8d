/*
 * Implements the callsign rules declared alongside: filterKey maps each typed key, check tests a
 * candidate in the order empty, length, characters, refusalOf gives the message for a refused
 * check, and displayForm turns "_" back into "/" for the operator. check expects text that has
 * already gone through filterKey, since it refuses lower-case letters and "/". adopt ties a
 * callsign to its log file and to the settings store.
 */
#include "core/station/StationCallsign.h"

#include "core/log/LogFile.h"

#include <algorithm>

namespace zuz::station {

char filterKey(char typed)
{
    // Only ASCII a-z are raised: 'f' gives 'F', while an accented letter passes unchanged and is
    // then refused by check.
    if (typed >= 'a' && typed <= 'z')
        return char(typed - 'a' + 'A');
    return typed == '/' ? '_' : typed;
}

Check check(std::string_view candidate)
{
    if (candidate.empty())
        return Check::Empty;
    if (candidate.size() > MaxLength)
        return Check::TooLong;
    // Lower case and "/" fail here, so "F4ABC_P" is Accepted while "f4abc" or "F4ABC/P" give
    // InvalidCharacter.
    const bool valid = std::all_of(candidate.begin(), candidate.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_';
    });
    return valid ? Check::Accepted : Check::InvalidCharacter;
}

std::optional<TextId> refusalOf(Check check)
{
    switch (check) {
    case Check::Empty:
        return TextId::StationNoCallsign;
    case Check::TooLong:
        return TextId::CallsignTooLong;
    case Check::InvalidCharacter:
        return TextId::StationInvalidCharacter;
    // Accepted leaves the switch and reaches nullopt, so a caller can show a message exactly when
    // one is returned.
    case Check::Accepted:
        break;
    }
    return std::nullopt;
}

std::string displayForm(std::string_view stored)
{
    std::string shown(stored);
    // Undoes the "/" to "_" step of filterKey: "F4ABC_P" shows as "F4ABC/P".
    std::replace(shown.begin(), shown.end(), '_', '/');
    return shown;
}

FileWritten adopt(std::string_view callsign, const std::filesystem::path& programDirectory,
                  Settings& settings)
{
    const LogFile log(programDirectory, callsign);
    FileWritten created;
    // An existing log keeps its band and mode indexes; only a callsign without a log gets indexes
    // 0, and `created` then holds the result of creating it.
    if (!log.exists()) {
        created = log.CreateLogFile();
        settings.setIndex(setting::Band, callsign, 0);
        settings.setIndex(setting::Mode, callsign, 0);
    }
    // Written even when creating the log failed, so the station is switched and the caller learns
    // of the failure only from the returned value.
    settings.setStationCallsign(callsign);
    return created;
}

} // namespace zuz::station
