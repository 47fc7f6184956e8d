#pragma once

#include "cli/StderrPrompt.h"
#include "core/log/LogMaintenance.h"
#include "core/services/Clock.h"
#include "core/station/Settings.h"
#include "core/texts/Language.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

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
    // Set when the command refused its command line, which ends the tool with the status
    // of a wrong command line rather than of a failed tool.
    bool wrongUsage = false;
};

// Says what is wrong with the command line and marks it so.
inline LogMaintenance::Result refuseUsage(CliContext& cli, TextId id, std::string_view detail)
{
    cli.prompt.inform(std::string(text(id, cli.language)) + std::string(detail));
    cli.wrongUsage = true;
    return LogMaintenance::Result::Failed;
}

} // namespace zuz
