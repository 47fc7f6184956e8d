// qor_zuz_cli: the log tools, the site-list update and the radio of the program for scripts
// and batch work. Messages go to the standard error in the station's language; questions
// count as answered Yes. Exit status 0 on success, 1 when the tool failed, 2 for a wrong
// command line.

#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliContext.h"
#include "cli/StderrPrompt.h"
#include "core/help/VersionHistory.h"
#include "core/station/Settings.h"
#include "core/station/StationCallsign.h"
#include "core/texts/Placeholders.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProgramDirectory.h"
#include "platform/SystemClock.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <iostream>

using namespace zuz;

namespace {

constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int WrongUsage = 2;

// The callsign as the program stores it: capitals, "_" for "/".
std::string storedCallsign(std::string typed)
{
    std::transform(typed.begin(), typed.end(), typed.begin(), station::filterKey);
    return typed;
}

int wrongUsage(TextId id, std::string_view detail, Language language)
{
    std::cerr << text(id, language) << detail << '\n';
    return WrongUsage;
}

std::vector<std::string_view> argumentsOf(int argc, char* argv[])
{
    return std::vector<std::string_view>(argv + 1, argv + argc);
}

int run(int argc, char* argv[]);

} // namespace

// No failure ends the tool without a word: whatever escapes a command is told, with the
// status of a failed tool.
int main(int argc, char* argv[])
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << fill(text(TextId::UnexpectedError, Language::Francais), {error.what()})
                  << '\n';
    } catch (...) {
        std::cerr << fill(text(TextId::UnexpectedError, Language::Francais), {"?"}) << '\n';
    }
    return Failure;
}

namespace {

int run(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The same names as the program, so that both find the same settings and folder.
    QCoreApplication::setOrganizationName(QStringLiteral("ZUZ"));
    QCoreApplication::setApplicationName(QStringLiteral("QOR_ZUZ"));

    const CliArguments arguments = CliArguments::parse(argumentsOf(argc, argv));
    IniSettingsStore store;
    Settings settings(store);
    const std::string callsign =
        arguments.station ? storedCallsign(*arguments.station) : settings.stationCallsign();
    const Language language = settings.languageOrDefault(callsign);

    if (arguments.missingValueOf)
        return wrongUsage(TextId::CliMissingValue, *arguments.missingValueOf, language);
    if (arguments.version) {
        std::cout << "qor_zuz_cli " << version::ProgramVersion << '\n';
        return Success;
    }
    if (arguments.repeated)
        return wrongUsage(TextId::CliRepeatedOption, *arguments.repeated, language);
    if (arguments.directory && arguments.directory->empty())
        return wrongUsage(TextId::CliMissingValue, "--dir", language);
    if (arguments.help || arguments.command.empty()) {
        (arguments.help ? std::cout : std::cerr) << CliCommands::help(language);
        return arguments.help ? Success : WrongUsage;
    }
    const auto* command = CliCommands::find(arguments.command);
    if (!command)
        return wrongUsage(TextId::CliUnknownCommand, arguments.command, language);
    const auto operands = command->operandCount();
    if (arguments.operands.size() < operands.fewest)
        return wrongUsage(TextId::CliMissingValue, command->name, language);
    if (arguments.operands.size() > operands.most)
        return wrongUsage(TextId::CliUnexpectedArgument, arguments.operands[operands.most],
                          language);
    if (command->needsStation && callsign == Settings::NoStation)
        return wrongUsage(TextId::CliNoStation, {}, language);
    // A callsign the station window would refuse names no log: "" would be "_ZUZ.log".
    const auto refusal = station::refusalOf(station::check(callsign));
    if (command->needsStation && refusal)
        return wrongUsage(*refusal, " : --station \"" + arguments.station.value_or(callsign) + "\"",
                          language);

    const std::filesystem::path directory =
        arguments.directory ? std::filesystem::absolute(*arguments.directory) : programDirectory();
    StderrPrompt prompt(language);
    SystemClock clock;
    LogMaintenance tools(prompt, clock, directory, callsign, language);
    CliContext cli{tools, prompt, clock, settings, directory, callsign, language, std::cout, false};
    LogMaintenance::Result result = LogMaintenance::Result::Failed;
    try {
        result = command->run(cli, arguments.operands);
    } catch (const std::exception& error) {
        prompt.inform(fill(text(TextId::UnexpectedError, language), {error.what()}));
    }
    if (cli.wrongUsage)
        return WrongUsage;
    return result == LogMaintenance::Result::Done ? Success : Failure;
}

} // namespace
