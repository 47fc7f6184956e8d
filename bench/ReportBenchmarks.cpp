// Times of the report windows' work on large logs, against a plain read of the same log:
// the contacted-sites list and the prefixes list (with a site list of real size), each
// from reading the log to the first screenful of its list, a search of the main list, and
// the progress charts from reading the log to their window drawn.
// Run by hand: build/default/bench/zuz_bench_reports

#include "BenchmarkRun.h"

#include "core/log/LogFile.h"
#include "core/reports/AwardProgress.h"
#include "core/reports/ContactedSites.h"
#include "core/reports/PrefixList.h"
#include "core/search/QsoSearch.h"
#include "core/sites/SiteList.h"
#include "support/WindowFixture.h"
#include "ui/common/TextLinesModel.h"
#include "ui/document/LogListModel.h"
#include "ui/reports/ProgressCharts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zuz::bench {
namespace {

const std::vector<std::string> Operations{"PlainRead", "OpenContactedSites", "OpenPrefixes",
                                          "SearchByCallsign", "OpenCharts"};
const std::vector<std::string> Details{"ReadSiteListOnly", "ContactedSitesRuleOnly",
                                       "PrefixesRuleOnly", "ChartFiguresOnly"};

PerLogSize<SampleLog> SampleLogs;

std::vector<std::string> logLines(const SampleLog& log)
{
    return std::move(*LogFile(log.directory, SampleLog::Callsign).readLines());
}

// What a list window does once it has its lines: hand them over, draw the first screen.
void show(TextLinesModel& model, std::vector<std::string> lines)
{
    model.setLines(std::move(lines));
    showFirstScreen(model);
}

void PlainRead(benchmark::State& state)
{
    timePlainRead(state, SampleLogs.at(state).logPath);
}

// The window Aff_Contacte opening: read the log, build the list, show it.
void OpenContactedSites(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    TextLinesModel model;
    for (auto _ : state)
        show(model, ContactedSites::Charger_Sites_Contactes(logLines(log)));
}

// The window Liste_Prefixes opening: read the log and the site list, build, show.
void OpenPrefixes(benchmark::State& state)
{
    const SiteList& sites = realSizeSites();
    const SampleLog& log = SampleLogs.at(state);
    TextLinesModel model;
    for (auto _ : state)
        show(model, PrefixList::build(logLines(log), sites));
}

// A search by part of a callsign over the whole main list, which builds each list line.
void SearchByCallsign(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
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
    const SiteList& sites = realSizeSites();
    for (auto _ : state) {
        int lines = 0;
        sites.scan(1, [&lines](std::string_view) {
            ++lines;
            return false;
        });
        benchmark::DoNotOptimize(lines);
    }
}

void ContactedSitesRuleOnly(benchmark::State& state)
{
    const auto lines = logLines(SampleLogs.at(state));
    for (auto _ : state) {
        auto sites = ContactedSites::Charger_Sites_Contactes(lines);
        benchmark::DoNotOptimize(sites);
    }
}

void PrefixesRuleOnly(benchmark::State& state)
{
    const SiteList& sites = realSizeSites();
    const auto lines = logLines(SampleLogs.at(state));
    for (auto _ : state) {
        auto prefixes = PrefixList::build(lines, sites);
        benchmark::DoNotOptimize(prefixes);
    }
}

// The progress charts opening: read the log, count, build the four charts, draw the first.
void OpenCharts(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    test::WindowFixture f;
    f.context.programDirectory = log.directory;
    for (auto _ : state) {
        ProgressCharts window(f.context, Language::Francais, f.log(SampleLog::Callsign));
        window.show();
        window.grab();
    }
}

void ChartFiguresOnly(benchmark::State& state)
{
    const auto lines = logLines(SampleLogs.at(state));
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    for (auto _ : state) {
        benchmark::DoNotOptimize(AwardProgress::perPrefix(views));
        benchmark::DoNotOptimize(AwardProgress::newSitesPerMonth(views));
        benchmark::DoNotOptimize(AwardProgress::contactsPerBand(views));
        benchmark::DoNotOptimize(AwardProgress::contactsPerMode(views));
    }
}

// The plain read first, so that every other time can be shown against it.
BENCHMARK(PlainRead)->Apply(atEveryLogSize);
BENCHMARK(OpenContactedSites)->Apply(atEveryLogSize);
BENCHMARK(OpenPrefixes)->Apply(atEveryLogSize);
BENCHMARK(SearchByCallsign)->Apply(atEveryLogSize);
BENCHMARK(ReadSiteListOnly)->Apply(atEveryLogSize);
BENCHMARK(ContactedSitesRuleOnly)->Apply(atEveryLogSize);
BENCHMARK(PrefixesRuleOnly)->Apply(atEveryLogSize);
BENCHMARK(OpenCharts)->Apply(atEveryLogSize);
BENCHMARK(ChartFiguresOnly)->Apply(atEveryLogSize);

} // namespace
} // namespace zuz::bench

int main(int argc, char** argv)
{
    using namespace zuz::bench;
    // The charts are a window: drawn off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv, "zuz_bench_reports", SampleLogs, Operations, Details);
}
