#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The command line of qor_zuz_cli: options (--dir DIR, --station CALL, --help, --version)
// anywhere, the command name, then its operands.
struct CliArguments {
    std::optional<std::string> directory;
    std::optional<std::string> station;
    bool help = false;
    bool version = false;
    std::string command;
    std::vector<std::string> operands;
    // The option that lacks its value, when one does.
    std::optional<std::string> missingValueOf;
    // The option given twice, when one is: which one counts would be a guess.
    std::optional<std::string> repeated;

    static CliArguments parse(const std::vector<std::string_view>& arguments);
};

} // namespace zuz
