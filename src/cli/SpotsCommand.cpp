#include "cli/SpotsCommand.h"

#include "cli/FollowedLog.h"
#include "core/cluster/SpotMark.h"
#include "core/texts/FileErrorText.h"

#include "core/cluster/ClusterAddress.h"
#include "core/cluster/SpotReader.h"
#include "core/common/FixedColumns.h"
#include "core/station/StationCallsign.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"
#include "platform/ClusterClient.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>

namespace zuz::spotscommand {
namespace {

using Result = LogMaintenance::Result;

// How long a cluster may stay silent before the command ends, unless told to wait.
constexpr long DefaultSilenceSeconds = 120;

struct Options {
    std::optional<cluster::ClusterAddress> address;
    bool all = false;
    bool newOnly = false; // --new-only: the spots of a new site, band or mode
    std::optional<long> count;
    bool wait = false;                  // --wait: no end to the silence
    std::optional<long> silenceSeconds; // --timeout
};

void tell(CliContext& cli, TextId id, std::string_view detail)
{
    cli.prompt.inform(std::string(text(id, cli.language)) + std::string(detail));
}

std::optional<long> countOf(const std::string& text)
{
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), columns::isDigit))
        return std::nullopt;
    const long count = std::stol(text);
    return count > 0 ? std::optional<long>(count) : std::nullopt;
}

// Takes the value of --cluster, --count or --timeout; false after saying why it is refused.
bool takeValue(CliContext& cli, Options& options, const std::string& option,
               const std::string& value)
{
    const bool repeated = option == "--cluster" ? options.address.has_value()
                          : option == "--count" ? options.count.has_value()
                                                : options.silenceSeconds.has_value();
    if (repeated) {
        refuseUsage(cli, TextId::CliRepeatedOption, option);
        return false;
    }
    if (option == "--cluster") {
        options.address = cluster::ClusterAddress::parse(value);
        if (!options.address)
            refuseUsage(cli, TextId::ClusterAddressInvalid, value);
        return options.address.has_value();
    }
    auto& number = option == "--count" ? options.count : options.silenceSeconds;
    number = countOf(value);
    if (!number)
        refuseUsage(cli, TextId::CliPositiveNumberExpected, option + ' ' + value);
    return number.has_value();
}

// The options, or nullopt after saying what is wrong with them.
std::optional<Options> optionsOf(CliContext& cli, const std::vector<std::string>& operands)
{
    Options options;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& option = operands[i];
        if (option == "--all" || option == "--wait" || option == "--new-only") {
            (option == "--all"    ? options.all
             : option == "--wait" ? options.wait
                                  : options.newOnly) = true;
            continue;
        }
        if (option != "--cluster" && option != "--count" && option != "--timeout") {
            refuseUsage(cli, TextId::CliUnexpectedArgument, option);
            return std::nullopt;
        }
        if (i + 1 == operands.size()) {
            refuseUsage(cli, TextId::CliMissingValue, option);
            return std::nullopt;
        }
        if (!takeValue(cli, options, option, operands[++i]))
            return std::nullopt;
    }
    if (!options.address) {
        refuseUsage(cli, TextId::CliMissingValue, "--cluster");
        return std::nullopt;
    }
    if (options.wait && options.silenceSeconds) {
        refuseUsage(cli, TextId::CliUnexpectedArgument, "--timeout");
        return std::nullopt;
    }
    // The new marks are those of award spots: the others would never show.
    if (options.newOnly && options.all) {
        refuseUsage(cli, TextId::CliUnexpectedArgument, "--all");
        return std::nullopt;
    }
    return options;
}

void print(CliContext& cli, const cluster::Spot& spot, cluster::SpotMark mark)
{
    cli.out << spot.utcTime() << '\t' << spot.kilohertz() << '\t' << spot.band << '\t'
            << spot.callsign << '\t' << spot.reference << '\t' << spot.siteName << '\t'
            << cluster::markWord(mark) << '\t' << spot.comment << '\n'
            << std::flush;
}

// The mark of a spot against the log as it now is; nullopt after saying why the log
// cannot be read, which ends the command.
std::optional<cluster::SpotMark> markOf(CliContext& cli, FollowedLog& log,
                                        const cluster::Spot& spot)
{
    if (!spot.isAwardSpot())
        return cluster::SpotMark::None;
    if (const auto error = log.refresh()) {
        cli.prompt.inform(
            fileFailureMessage(TextId::LogUnreadable, error->path, error, cli.language));
        return std::nullopt;
    }
    return cluster::markOf(spot, log.index());
}

} // namespace

Result spots(CliContext& cli, const std::vector<std::string>& operands)
{
    const auto options = optionsOf(cli, operands);
    if (!options)
        return Result::Failed;

    ClusterClient client(std::chrono::milliseconds::zero());
    cluster::SpotReader reader(cli.directory);
    FollowedLog log(LogFile(cli.directory, cli.callsign));
    bool logFailed = false;
    QEventLoop loop;
    long printed = 0;
    bool connected = false;
    // A cluster that keeps the connection open and sends nothing would hold a script for
    // ever: after the silence allowed, the command ends and says so.
    const long silenceSeconds = options->silenceSeconds.value_or(DefaultSilenceSeconds);
    QTimer silence;
    silence.setSingleShot(true);
    // A timer counts milliseconds in an int: beyond three weeks, --wait is what is meant.
    silence.setInterval(std::chrono::seconds(std::min(silenceSeconds, 1'800'000L)));
    bool silent = false;
    QObject::connect(&silence, &QTimer::timeout, &loop, [&] {
        silent = true;
        client.stop();
    });
    if (!options->wait)
        silence.start();
    QObject::connect(&client, &ClusterClient::lineReceived, &loop, [&](const QByteArray& line) {
        if (!options->wait)
            silence.start();
        const auto spot = reader.read(std::string_view(line.constData(), std::size_t(line.size())));
        if (!spot || (!options->all && !spot->isAwardSpot()))
            return;
        const auto mark = markOf(cli, log, *spot);
        if (!mark) {
            logFailed = true;
            client.stop();
            return;
        }
        if (options->newOnly && !cluster::isNew(*mark))
            return;
        print(cli, *spot, *mark);
        if (options->count && ++printed == *options->count)
            client.stop();
    });
    QObject::connect(&client, &ClusterClient::stateChanged, &loop, [&](ClusterClient::State state) {
        connected = connected || state == ClusterClient::State::Connected;
        if (state == ClusterClient::State::Ended || state == ClusterClient::State::Stopped)
            loop.quit();
    });
    client.start(*options->address, station::displayForm(cli.callsign));
    loop.exec();

    if (logFailed)
        return Result::Failed;
    if (silent) {
        cli.prompt.inform(fill(text(TextId::CliClusterSilent, cli.language),
                               {std::to_string(silenceSeconds), options->address->text()}));
        return Result::Failed;
    }
    if (!connected) {
        tell(cli, TextId::CliClusterUnreachable,
             options->address->text() + " (" + client.lastError().toStdString() + ")");
        return Result::Failed;
    }
    return Result::Done;
}

} // namespace zuz::spotscommand
