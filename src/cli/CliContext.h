#pragma once

#include "StderrPrompt.h"
#include "log/LogMaintenance.h"
#include "services/Clock.h"
#include "station/Settings.h"
#include "texts/Language.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace zuz {

// What a command of qor_zuz_cli works with: the log tools, the messages on the standard
// error, the settings, the station and its language, the program folder, the clock, and
// the standard output for what it lists.
struct CliContext {
    LogMaintenance& tools;
    StderrPrompt& prompt;
    const Clock& clock;
    Settings& settings;
    std::filesystem::path directory;
    std::string callsign;
    Language language;
    std::ostream& out;
    // Set by a command that found its operands wrong: the exit status is then 2, as for a
    // wrong command line.
    bool wrongUsage = false;
};

} // namespace zuz
