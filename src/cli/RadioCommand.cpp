/*
 * Reads the radio's current state once and prints it as one line. The operands are parsed into
 * options, the options are merged with the stored connection settings, and then the radio is
 * opened through Hamlib. A refused option marks the command line as wrong through refuseUsage. A
 * missing connection, or a radio that cannot be opened or read, produces a message and a failed
 * result instead.
 */
#include "cli/RadioCommand.h"

#include "core/radio/RadioReadout.h"
#include "core/texts/Texts.h"
#include "platform/radio/HamlibRadio.h"

#include <charconv>
#include <optional>

namespace zuz::radiocommand {
namespace {

using Result = LogMaintenance::Result;

Result refuse(CliContext& cli, TextId id, std::string_view detail = {})
{
    cli.prompt.inform(std::string(text(id, cli.language)) + std::string(detail));
    return Result::Failed;
}

std::optional<int> wholeNumber(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, trailing characters, values too large for an int and negative values, so
    // "9600" gives 9600 but "96k", "" and "-1" give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

struct Options {
    std::optional<int> model;
    std::optional<std::string> port;
    std::optional<int> speed;
};

// The options in `operands`; nullopt once one was refused and said so.
std::optional<Options> parse(CliContext& cli, const std::vector<std::string>& operands)
{
    Options options;
    // Operands come in pairs of option and value. A repeated option is not refused; its last value
    // wins.
    for (std::size_t i = 0; i < operands.size(); i += 2) {
        const std::string& option = operands[i];
        if (option != "--model" && option != "--port" && option != "--speed") {
            refuseUsage(cli, TextId::CliUnexpectedArgument, option);
            return std::nullopt;
        }
        if (i + 1 == operands.size()) {
            refuseUsage(cli, TextId::CliMissingValue, option);
            return std::nullopt;
        }
        const std::string& value = operands[i + 1];
        if (option == "--port") {
            options.port = value;
            continue;
        }
        const auto number = wholeNumber(value);
        if (!number) {
            refuseUsage(cli, TextId::CliNumberExpected, option);
            return std::nullopt;
        }
        (option == "--model" ? options.model : options.speed) = number;
    }
    return options;
}

RadioConnection connectionOf(const Options& options, const Settings& settings)
{
    // With "--model" nothing is taken from the settings: for example "--model 2 --port P" gives
    // model 2, port P and speed 0, not the stored speed.
    RadioConnection connection =
        options.model ? RadioConnection{*options.model, "", 0} : RadioConnection::stored(settings);
    connection.port = options.port.value_or(connection.port);
    connection.speed = options.speed.value_or(connection.speed);
    return connection;
}

} // namespace

Result radio(CliContext& cli, const std::vector<std::string>& operands)
{
    const auto options = parse(cli, operands);
    if (!options)
        return Result::Failed;
    const RadioConnection connection = connectionOf(*options, cli.settings);
    if (!connection.configured())
        return refuse(cli, TextId::CliNoRadio);
    const HamlibRadio::Opened opened = HamlibRadio::open(connection);
    // A radio that opens but reports no state is handled like one that fails to open, with the
    // same failure message.
    const auto state = opened.radio ? opened.radio->state() : std::nullopt;
    if (!state) {
        cli.prompt.inform(radio::failureMessage(opened.failure, connection, cli.language));
        return Result::Failed;
    }
    cli.out << radio::readoutLine(*state) << '\n';
    return Result::Done;
}

} // namespace zuz::radiocommand
