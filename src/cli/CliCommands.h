#pragma once

#include "cli/CliContext.h"
#include "core/log/LogMaintenance.h"
#include "core/texts/Texts.h"

#include <cstddef>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The commands of qor_zuz_cli. A new command is one row of the table in CliCommands.cpp
// and a summary text in the three languages.
class CliCommands {
public:
    using Run = LogMaintenance::Result (*)(CliContext& cli,
                                           const std::vector<std::string>& operands);

    struct OperandCount {
        std::size_t fewest;
        std::size_t most;
    };

    struct Command {
        std::string_view name;
        std::optional<TextId> operand; // its name in the help; none when it takes none
        TextId summary;
        Run run;
        // When not one for a named operand and none without: an option, or two operands.
        std::optional<OperandCount> count = std::nullopt;
        // It works on the station's log, so a station must be stored or named.
        bool needsStation = true;

        OperandCount operandCount() const
        {
            return count.value_or(operand ? OperandCount{1, 1} : OperandCount{0, 0});
        }
    };

    static const std::vector<Command>& all();

    // The command of that name; nullptr when there is none.
    static const Command* find(std::string_view name);

    // The help: usage, options, then one line per command.
    static std::string help(Language language);
};

} // namespace zuz
