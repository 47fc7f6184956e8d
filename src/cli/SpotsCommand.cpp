#include "SpotsCommand.h"

#include "ClusterClient.h"
#include "cluster/ClusterAddress.h"
#include "cluster/SpotReader.h"
#include "common/FixedColumns.h"
#include "station/StationCallsign.h"
#include "texts/Texts.h"

#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <optional>

namespace zuz::spotscommand {
namespace {

using Result = LogMaintenance::Result;

struct Options {
    std::optional<cluster::ClusterAddress> address;
    bool all = false;
    std::optional<long> count;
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

// Takes the value of --cluster or --count; false after saying why it is refused.
bool takeValue(CliContext& cli, Options& options, const std::string& option,
               const std::string& value)
{
    if (option == "--cluster") {
        options.address = cluster::ClusterAddress::parse(value);
        if (!options.address)
            tell(cli, TextId::ClusterAddressInvalid, value);
        return options.address.has_value();
    }
    options.count = countOf(value);
    if (!options.count)
        tell(cli, TextId::CliUnexpectedArgument, option + ' ' + value);
    return options.count.has_value();
}

// The options, or nullopt after saying what is wrong with them.
std::optional<Options> optionsOf(CliContext& cli, const std::vector<std::string>& operands)
{
    Options options;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& option = operands[i];
        if (option == "--all") {
            options.all = true;
            continue;
        }
        if (option != "--cluster" && option != "--count") {
            tell(cli, TextId::CliUnexpectedArgument, option);
            return std::nullopt;
        }
        if (i + 1 == operands.size()) {
            tell(cli, TextId::CliMissingValue, option);
            return std::nullopt;
        }
        if (!takeValue(cli, options, option, operands[++i]))
            return std::nullopt;
    }
    if (!options.address) {
        tell(cli, TextId::CliMissingValue, "--cluster");
        return std::nullopt;
    }
    return options;
}

void print(CliContext& cli, const cluster::Spot& spot)
{
    cli.out << spot.utcTime() << '\t' << spot.kilohertz() << '\t' << spot.band << '\t'
            << spot.callsign << '\t' << spot.reference << '\t' << spot.siteName << '\t'
            << spot.comment << '\n'
            << std::flush;
}

} // namespace

Result spots(CliContext& cli, const std::vector<std::string>& operands)
{
    const auto options = optionsOf(cli, operands);
    if (!options)
        return Result::Failed;

    ClusterClient client(std::chrono::milliseconds::zero());
    cluster::SpotReader reader(cli.directory);
    QEventLoop loop;
    long printed = 0;
    bool connected = false;
    QObject::connect(&client, &ClusterClient::lineReceived, &loop, [&](const QByteArray& line) {
        const auto spot = reader.read(std::string_view(line.constData(), std::size_t(line.size())));
        if (!spot || (!options->all && !spot->isAwardSpot()))
            return;
        print(cli, *spot);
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

    if (!connected) {
        tell(cli, TextId::CliClusterUnreachable,
             options->address->text() + " (" + client.lastError().toStdString() + ")");
        return Result::Failed;
    }
    return Result::Done;
}

} // namespace zuz::spotscommand
