#include "CliCommands.h"

#include <algorithm>
#include <filesystem>

namespace zuz {
namespace {

using Result = LogMaintenance::Result;

// Where the summaries of the commands start, under the descriptions of the options.
constexpr std::size_t HelpColumn = 24;

Result exportAdif(LogMaintenance& tools, StderrPrompt&, const std::vector<std::string>&)
{
    return tools.exportAdif();
}

Result importAdif(LogMaintenance& tools, StderrPrompt& prompt,
                  const std::vector<std::string>& operands)
{
    prompt.setChosenFile(std::filesystem::absolute(operands.front()));
    return tools.importAdif();
}

Result sort(LogMaintenance& tools, StderrPrompt&, const std::vector<std::string>&)
{
    return tools.SortLog();
}

Result refreshNames(LogMaintenance& tools, StderrPrompt&, const std::vector<std::string>&)
{
    return tools.RefreshSiteNames();
}

} // namespace

const std::vector<CliCommands::Command>& CliCommands::all()
{
    static const std::vector<Command> commands{
        {"export-adif", std::nullopt, TextId::CliExportSummary, exportAdif},
        {"import-adif", TextId::CliFileOperand, TextId::CliImportSummary, importAdif},
        {"sort", std::nullopt, TextId::CliSortSummary, sort},
        {"refresh-names", std::nullopt, TextId::CliRefreshSummary, refreshNames},
    };
    return commands;
}

const CliCommands::Command* CliCommands::find(std::string_view name)
{
    for (const Command& command : all()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

std::string CliCommands::help(Language language)
{
    std::string help(text(TextId::CliUsage, language));
    help += '\n';
    for (const Command& command : all()) {
        std::string usage = "  " + std::string(command.name);
        if (command.operand)
            usage += " " + std::string(text(*command.operand, language));
        usage.resize(std::max<std::size_t>(usage.size() + 1, HelpColumn), ' ');
        help += usage + std::string(text(command.summary, language)) + '\n';
    }
    return help;
}

} // namespace zuz
