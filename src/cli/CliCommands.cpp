#include "cli/CliCommands.h"

#include "cli/RadioCommand.h"
#include "cli/ReportCommands.h"
#include "cli/SpotsCommand.h"
#include "core/sites/SiteListUpdate.h"
#include "platform/QtDownloader.h"

#include <algorithm>
#include <filesystem>

namespace zuz {
namespace {

using Result = LogMaintenance::Result;

// Where the summaries of the commands start, under the descriptions of the options.
constexpr std::size_t HelpColumn = 24;

// The program's own export, or with --standard the standard one, of every contact or of
// those --since a date and/or of one --reference. An existing file is kept, and the
// command fails, unless --replace is given.
Result exportAdif(CliContext& cli, const std::vector<std::string>& operands)
{
    StandardAdifExport::Selection selection;
    bool standard = false;
    bool replace = false;
    std::optional<std::string> firstSelection;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& option = operands[i];
        if (option == "--standard") {
            standard = true;
            continue;
        }
        if (option == "--replace") {
            replace = true;
            continue;
        }
        auto* value = option == "--since"       ? &selection.since
                      : option == "--reference" ? &selection.reference
                                                : nullptr;
        if (!value)
            return refuseUsage(cli, TextId::CliUnexpectedArgument, option);
        if (i + 1 == operands.size())
            return refuseUsage(cli, TextId::CliMissingValue, option);
        if (value->has_value())
            return refuseUsage(cli, TextId::CliRepeatedOption, option);
        firstSelection = firstSelection.value_or(option);
        *value = operands[++i];
    }
    cli.tools.setExistingFile(replace ? LogMaintenance::ExistingFile::Replace
                                      : LogMaintenance::ExistingFile::Keep);
    if (!standard && firstSelection)
        return refuseUsage(cli, TextId::CliUnexpectedArgument, *firstSelection);
    if (!standard)
        return cli.tools.exportAdif();
    if (const auto refusal = selection.refusal())
        return refuseUsage(cli, *refusal, {});
    return cli.tools.exportStandardAdif(selection);
}

// The closing counts go to the standard output too, for a script: added, already in the
// log, refused, tab-separated.
Result importAdif(CliContext& cli, const std::vector<std::string>& operands)
{
    if (operands.front().empty())
        return refuseUsage(cli, TextId::CliMissingValue, "import-adif");
    cli.prompt.setChosenFile(std::filesystem::absolute(operands.front()));
    const Result result = cli.tools.importAdif();
    if (result == Result::Done) {
        const auto& counts = cli.tools.lastImport();
        cli.out << counts.imported << '\t' << counts.duplicates << '\t' << counts.refused << '\n';
    }
    return result;
}

Result sort(CliContext& cli, const std::vector<std::string>&)
{
    return cli.tools.SortLog();
}

Result refreshNames(CliContext& cli, const std::vector<std::string>&)
{
    return cli.tools.RefreshSiteNames();
}

// The messages tell the outcome; a script reads the exit status, so the download's
// progress is not shown.
Result updateSites(CliContext& cli, const std::vector<std::string>&)
{
    QtDownloader downloader(QtDownloader::DefaultTimeout);
    SiteListUpdate update(cli.prompt, downloader, cli.settings, cli.directory, cli.callsign,
                          cli.language);
    // A script cannot be asked: a list of far fewer sites is refused.
    update.setAskBeforeShrinking(false);
    return SiteListUpdate::succeeded(update.run()) ? Result::Done : Result::Failed;
}

} // namespace

const std::vector<CliCommands::Command>& CliCommands::all()
{
    static const std::vector<Command> commands{
        {"export-adif", TextId::CliStandardExportOperand, TextId::CliExportSummary, exportAdif,
         OperandCount{0, 6}},
        {"import-adif", TextId::CliFileOperand, TextId::CliImportSummary, importAdif},
        {"sort", std::nullopt, TextId::CliSortSummary, sort},
        {"refresh-names", std::nullopt, TextId::CliRefreshSummary, refreshNames},
        {"update-sites", std::nullopt, TextId::CliUpdateSitesSummary, updateSites},
        {"contacted-sites", TextId::CliSaveOperand, TextId::CliContactedSitesSummary,
         reportcommands::contactedSites, OperandCount{0, 1}},
        {"score", TextId::CliPrefixOperand, TextId::CliScoreSummary, reportcommands::score},
        {"prefixes", std::nullopt, TextId::CliPrefixesSummary, reportcommands::prefixes},
        {"search", TextId::CliSearchOperand, TextId::CliSearchSummary, reportcommands::search,
         OperandCount{2, 2}},
        {"spots", TextId::CliSpotsOperand, TextId::CliSpotsSummary, spotscommand::spots,
         OperandCount{2, 7}},
        {"radio", TextId::CliRadioOperand, TextId::CliRadioSummary, radiocommand::radio,
         OperandCount{0, 6}, false},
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
