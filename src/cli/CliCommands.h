#pragma once

#include "StderrPrompt.h"
#include "log/LogMaintenance.h"
#include "texts/Texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The commands of qor_zuz_cli. A new command is one row of the table in CliCommands.cpp
// and a summary text in the three languages.
class CliCommands {
public:
    using Run = LogMaintenance::Result (*)(LogMaintenance& tools, StderrPrompt& prompt,
                                           const std::vector<std::string>& operands);

    struct Command {
        std::string_view name;
        std::optional<TextId> operand; // its name in the help; none when it takes none
        TextId summary;
        Run run;
    };

    static const std::vector<Command>& all();

    // The command of that name; nullptr when there is none.
    static const Command* find(std::string_view name);

    // The help: usage, options, then one line per command.
    static std::string help(Language language);
};

} // namespace zuz
