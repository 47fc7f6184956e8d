/*
 * Implements the contacted-sites, score, prefixes and search commands over the station's log. Each
 * one reads the log through logLines, which reports a missing or unreadable file and stops the
 * command. Each then hands the lines to the matching core report and prints the result converted
 * from Windows-1252 to UTF-8 on the standard output. Messages go to the standard error through the
 * prompt, and a refused command line is marked with refuseUsage. Operand counts are enforced by
 * the command table, so score can rely on one operand, search on exactly two, and contacted-sites
 * on at most one.
 */
#include "cli/ReportCommands.h"

#include "core/common/Windows1252.h"
#include "core/log/ListLine.h"
#include "core/log/LogFile.h"
#include "core/reports/AwardScore.h"
#include "core/reports/ContactedSites.h"
#include "core/reports/ContactedSitesReport.h"
#include "core/reports/PrefixList.h"
#include "core/search/QsoSearch.h"
#include "core/sites/SiteList.h"
#include "core/texts/FileErrorText.h"
#include "core/texts/Texts.h"
#include "platform/ShortDate.h"

#include <optional>
#include <utility>

namespace zuz::reportcommands {
namespace {

void tell(CliContext& cli, TextId id, std::string_view detail = {})
{
    cli.prompt.inform(std::string(text(id, cli.language)) + std::string(detail));
}

// The station's log, as the other commands want it: a missing log means a wrong folder or
// callsign, and says so rather than listing nothing.
std::optional<std::vector<std::string>> logLines(CliContext& cli)
{
    const LogFile log(cli.directory, cli.callsign);
    // Checking existence first gives a clearer message than the read error a missing file would
    // cause.
    if (!log.exists()) {
        tell(cli, TextId::LogMissing, log.path().string());
        return std::nullopt;
    }
    auto lines = log.readLines();
    if (!lines) {
        cli.prompt.inform(
            fileFailureMessage(TextId::LogUnreadable, log.path(), lines.error(), cli.language));
        return std::nullopt;
    }
    // Moves the lines out of the result instead of copying them.
    return std::move(*lines);
}

// Lines of the files (Windows-1252) on the terminal (UTF-8), one per line.
void print(CliContext& cli, const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        cli.out << windows1252::toUtf8(line) << '\n';
}

Result unexpected(CliContext& cli, const std::string& operand)
{
    return refuseUsage(cli, TextId::CliUnexpectedArgument, operand);
}

Result save(CliContext& cli, const std::vector<std::string>& sites)
{
    // Both the full date and its short form come from one clock reading, so the heading cannot
    // straddle midnight.
    const DateTime today = cli.clock.localNow();
    const ContactedSitesReport::Heading heading{cli.callsign, cli.language, today,
                                                shortDate(today)};
    const auto saved =
        ContactedSitesReport::Enregistrer_Sites_Contactes(cli.directory, heading, sites);
    cli.prompt.inform(ContactedSitesReport::savedMessage(cli.language, saved));
    // The saved message is shown whether or not the write succeeded, but only a written file
    // counts as Done.
    return saved.written ? Result::Done : Result::Failed;
}

// The criterion an option names.
std::optional<QsoSearch::Criterion> criterionOf(const std::string& option)
{
    if (option == "--call")
        return QsoSearch::Criterion::Callsign;
    if (option == "--ref")
        return QsoSearch::Criterion::Reference;
    if (option == "--band")
        return QsoSearch::Criterion::Band;
    return std::nullopt;
}

} // namespace

Result contactedSites(CliContext& cli, const std::vector<std::string>& operands)
{
    const bool saving = !operands.empty();
    // The operand is checked before the log is read, so a wrong command line is reported even when
    // the log is missing.
    if (saving && operands.front() != "--save")
        return unexpected(cli, operands.front());
    const auto log = logLines(cli);
    if (!log)
        return Result::Failed;
    const auto sites = ContactedSites::Charger_Sites_Contactes(*log);
    print(cli, sites);
    cli.out << ContactedSites::countCaption(sites.size()) << '\n';
    return saving ? save(cli, sites) : Result::Done;
}

Result score(CliContext& cli, const std::vector<std::string>& operands)
{
    const auto log = logLines(cli);
    if (!log)
        return Result::Failed;
    // As typed into the prefix field, which turns small letters into capitals.
    const std::string prefix = windows1252::toUpper(windows1252::fromUtf8(operands.front()));
    const auto counts = AwardScore::Calculer_Score(*log, prefix);
    // The uppercased prefix goes back to UTF-8 for the captions, while the count itself used the
    // Windows-1252 form that matches the log.
    const std::string shown = windows1252::toUtf8(prefix);
    cli.out << AwardScore::contactedCaption(cli.language, shown) << counts.contacted << '\n'
            << AwardScore::confirmedCaption(cli.language, shown) << counts.confirmed << '\n';
    return Result::Done;
}

Result prefixes(CliContext& cli, const std::vector<std::string>&)
{
    const auto log = logLines(cli);
    if (!log)
        return Result::Failed;
    print(cli, PrefixList::build(*log, SiteList(cli.directory)));
    return Result::Done;
}

Result search(CliContext& cli, const std::vector<std::string>& operands)
{
    // The first operand names the criterion and the last is the searched text; the table
    // guarantees exactly two.
    const auto criterion = criterionOf(operands.front());
    if (!criterion)
        return unexpected(cli, operands.front());
    const std::string wanted = windows1252::fromUtf8(operands.back());
    // The criterion and text are checked before the log is read, so a refused search never touches
    // the file.
    if (const auto refusal = QsoSearch::checkOnEnter(*criterion, wanted)) {
        tell(cli, *refusal);
        return Result::Failed;
    }
    const auto log = logLines(cli);
    if (!log)
        return Result::Failed;
    const auto listLine = [&log](std::size_t row) {
        // Lines are numbered from 1 in the listing, while the search works with rows from 0.
        return ListLine::build(row + 1, (*log)[row]);
    };
    const auto rows = QsoSearch::Rechercher_QSO(log->size(), listLine, *criterion, wanted);
    // Finding nothing is reported on the standard error but still counts as Done, so a script sees
    // success with no lines.
    if (rows.empty())
        tell(cli, TextId::NoQsoFound);
    for (const std::size_t row : rows)
        cli.out << windows1252::toUtf8(listLine(row)) << '\n';
    return Result::Done;
}

} // namespace zuz::reportcommands
