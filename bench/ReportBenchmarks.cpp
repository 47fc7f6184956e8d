// Times of the report windows' work on large logs, against a plain read of the same log:
// the contacted-sites list and the prefixes list (with the real-size site list), each
// from reading the log to the first screenful of its list, and a search of the main list.
// Run by hand: build/default/bench/zuz_bench_reports

#include "RatioReporter.h"
#include "SampleLog.h"

#include "LogListModel.h"
#include "TextLinesModel.h"
#include "log/LogFile.h"
#include "reports/ContactedSites.h"
#include "reports/PrefixList.h"
#include "search/QsoSearch.h"
#include "sites/SiteList.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace zuz::bench {
namespace {

constexpr int ScreenRows = 40;
const std::vector<std::string> Operations{"PlainRead", "OpenContactedSites", "OpenPrefixes",
                                          "SearchByCallsign"};
const std::vector<std::string> Details{"ReadSiteListOnly", "ContactedSitesRuleOnly",
                                       "PrefixesRuleOnly"};

// The real-size site list beside the project; the prefix lookups read it in place.
const SiteList RealSites(std::filesystem::path(ZUZ_SAMPLES_DIR));

std::map<int, std::unique_ptr<SampleLog>>& sampleLogs()
{
    static std::map<int, std::unique_ptr<SampleLog>> logs;
    return logs;
}

const SampleLog& sampleLog(const benchmark::State& state)
{
    return *sampleLogs().at(int(state.range(0)));
}

std::vector<std::string> logLines(const SampleLog& log)
{
    return LogFile(log.directory, SampleLog::Callsign).readLines().value();
}

// What a list window does once it has its lines: hand them over, draw the first screen.
void show(TextLinesModel& model, std::vector<std::string> lines)
{
    model.setLines(std::move(lines));
    const int rows = std::min(ScreenRows, model.rowCount());
    for (int row = 0; row < rows; ++row) {
        QVariant shown = model.data(model.index(row), Qt::DisplayRole);
        benchmark::DoNotOptimize(shown);
    }
}

bool siteListPresent(benchmark::State& state)
{
    if (std::filesystem::exists(RealSites.path()))
        return true;
    state.SkipWithError("the real-size site list is not beside the project");
    return false;
}

void PlainRead(benchmark::State& state)
{
    const SampleLog& log = sampleLog(state);
    for (auto _ : state) {
        std::ifstream in(log.logPath, std::ios::binary | std::ios::ate);
        std::string content(std::size_t(in.tellg()), '\0');
        in.seekg(0);
        in.read(content.data(), std::streamsize(content.size()));
        benchmark::DoNotOptimize(content.data());
    }
}

// The window Aff_Contacte opening: read the log, build the list, show it.
void OpenContactedSites(benchmark::State& state)
{
    const SampleLog& log = sampleLog(state);
    TextLinesModel model;
    for (auto _ : state)
        show(model, ContactedSites::Charger_Sites_Contactes(logLines(log)));
}

// The window Liste_Prefixes opening: read the log and the site list, build, show.
void OpenPrefixes(benchmark::State& state)
{
    if (!siteListPresent(state))
        return;
    const SampleLog& log = sampleLog(state);
    TextLinesModel model;
    for (auto _ : state)
        show(model, PrefixList::build(logLines(log), RealSites));
}

// A search by part of a callsign over the whole main list, which builds each list line.
void SearchByCallsign(benchmark::State& state)
{
    const SampleLog& log = sampleLog(state);
    LogListModel list;
    list.setLogLines(logLines(log));
    const auto listLine = [&list](std::size_t row) {
        return list.listLine(int(row));
    };
    for (auto _ : state) {
        auto rows = QsoSearch::Rechercher_QSO(std::size_t(list.rowCount()), listLine,
                                              QsoSearch::Criterion::Callsign, "F5");
        benchmark::DoNotOptimize(rows);
    }
}

void ReadSiteListOnly(benchmark::State& state)
{
    if (!siteListPresent(state))
        return;
    for (auto _ : state) {
        int lines = 0;
        RealSites.scan(1, [&lines](std::string_view) {
            ++lines;
            return false;
        });
        benchmark::DoNotOptimize(lines);
    }
}

void ContactedSitesRuleOnly(benchmark::State& state)
{
    const auto lines = logLines(sampleLog(state));
    for (auto _ : state) {
        auto sites = ContactedSites::Charger_Sites_Contactes(lines);
        benchmark::DoNotOptimize(sites);
    }
}

void PrefixesRuleOnly(benchmark::State& state)
{
    if (!siteListPresent(state))
        return;
    const auto lines = logLines(sampleLog(state));
    for (auto _ : state) {
        auto prefixes = PrefixList::build(lines, RealSites);
        benchmark::DoNotOptimize(prefixes);
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

// The plain read first, so that every other time can be shown against it.
BENCHMARK(PlainRead)->Apply(sizes);
BENCHMARK(OpenContactedSites)->Apply(sizes);
BENCHMARK(OpenPrefixes)->Apply(sizes);
BENCHMARK(SearchByCallsign)->Apply(sizes);
BENCHMARK(ReadSiteListOnly)->Apply(sizes);
BENCHMARK(ContactedSitesRuleOnly)->Apply(sizes);
BENCHMARK(PrefixesRuleOnly)->Apply(sizes);

} // namespace
} // namespace zuz::bench

int main(int argc, char** argv)
{
    using namespace zuz::bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication application(argc, argv); // the list models are Qt objects

    const std::filesystem::path folder = makeTemporaryFolder("zuz_bench_reports");
    for (const int contacts : {1'000, 10'000, 100'000})
        sampleLogs().emplace(
            contacts, std::make_unique<SampleLog>(folder / std::to_string(contacts), contacts));

    RatioReporter reporter(Operations.front());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printSummary(Operations);
    reporter.printSummary(Details);

    sampleLogs().clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
