/*
 * Splits the arguments into options and the command: "--help", "-h" and "--version" set flags,
 * "--dir" and "--station" take the following argument as their value, the first other argument
 * becomes the command and the rest its operands.
 */
#include "cli/CliArguments.h"

namespace zuz {

CliArguments CliArguments::parse(const std::vector<std::string_view>& arguments)
{
    CliArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
        } else if (argument == "--version") {
            parsed.version = true;
        } else if (argument == "--dir" || argument == "--station") {
            if (i + 1 == arguments.size()) {
                parsed.missingValueOf = std::string(argument);
                // Parsing stops here, so any arguments after the last one are dropped.
                break;
            }
            auto& option = argument == "--dir" ? parsed.directory : parsed.station;
            // Only the first option given twice is recorded; the later value still replaces the
            // earlier one.
            if (option && !parsed.repeated)
                parsed.repeated = std::string(argument);
            option = std::string(arguments[++i]);
        } else if (parsed.command.empty()) {
            parsed.command = argument;
        } else {
            parsed.operands.emplace_back(argument);
        }
    }
    return parsed;
}

} // namespace zuz
