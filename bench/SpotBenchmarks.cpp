// Times of the spots window's work: 10,000 spots of a cluster read (telnet text to lines,
// lines to spots with their site names from a site list of real size) and listed with
// their marks against the log, the index of the log it builds after every change of the
// log, and the marks alone of 10,000 award spots; each against a plain read of the log.
// Run by hand: build/default/bench/zuz_bench_spots

#include "BenchmarkRun.h"

#include "core/cluster/SpotLine.h"
#include "core/cluster/SpotMark.h"
#include "core/cluster/SpotReader.h"
#include "core/cluster/TelnetLines.h"
#include "core/common/FixedColumns.h"
#include "core/entry/BandsAndModes.h"
#include "core/log/LogFile.h"
#include "core/log/QsoRecord.h"
#include "core/log/WorkedBefore.h"
#include "support/RealSizeSiteList.h"
#include "ui/cluster/SpotTableModel.h"
#include "ui/document/LogListModel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace zuz::bench {
namespace {

const std::vector<std::string> Operations{"PlainRead", "LogIndexOfSpots", "TenThousandSpots",
                                          "MarksOfTenThousandSpots"};
const std::vector<std::string> Details{"TelnetLinesOnly", "ParseSpotsOnly", "ReadSpotsOnly",
                                       "SiteIndexOnly"};

constexpr int Spots = 10'000;
// The payload of one TCP segment on Ethernet: the text arrives in pieces of this size.
constexpr std::size_t SegmentBytes = 1460;

PerLogSize<SampleLog> SampleLogs;

constexpr std::array<const char*, 16> Frequencies{
    "1830.0",  "3520.5",  "3650.0",  "7012.0",  "7150.0",  "10115.0",  "14025.3",  "14250.0",
    "18080.0", "21300.0", "24940.0", "28400.0", "50150.0", "144300.0", "432200.0", "5357.0"};
constexpr std::array<const char*, 4> PlainComments{"CQ CQ", "tnx QSO 599", "FT8 -12 dB",
                                                   "up 2 QRZ?"};

// The reference of a site the generated logs hold, and of one the site list holds.
std::string loggedReference(int index)
{
    const std::string line = SampleLog::contactLine(index * 7 % LargestLog);
    return std::string(columns::trimBlanks(QsoRecord::field(line, QsoRecord::ReferenceField)));
}

// 10,000 lines as a busy cluster sends them in a day, CR LF ended: one spot in four is
// an award spot (half of them of sites of the 100,000-contact log, half of sites of the
// list), one line in fifty is malformed, one in ten carries a locator after the time.
const std::string& clusterText()
{
    static const std::string text = [] {
        std::string all;
        for (int i = 0; i < Spots; ++i) {
            std::string comment = PlainComments[std::size_t(i) % PlainComments.size()];
            if (i % 4 == 0) {
                comment = (i % 8 == 0 ? loggedReference(i)
                                      : test::RealSizeSiteList::site(i * 13 % 50'000).reference) +
                          (i % 3 == 0 ? " CW" : " SSB");
            }
            const char* frequency =
                i % 50 == 49 ? "14O25.0" : Frequencies[std::size_t(i) % Frequencies.size()];
            char line[160];
            std::snprintf(line, sizeof line, "DX de %-9s %8s  %-12s %-30s %02d%02dZ%s\r\n",
                          ("F" + std::to_string(i % 9) + "AB" + char('A' + i % 26) + ":").c_str(),
                          frequency,
                          ("DL" + std::to_string(i % 10) + "X" + char('A' + i / 26 % 26)).c_str(),
                          comment.c_str(), i / 60 % 24, i % 60, i % 10 == 0 ? " JN45" : "");
            all += line;
        }
        return all;
    }();
    return text;
}

std::vector<std::string> clusterLines()
{
    cluster::TelnetLines telnet;
    return telnet.take(clusterText());
}

// 10,000 award spots, as many as a busy day brings: half of sites of the log, half of
// sites of the list (most of them new), on every band and in every mode.
std::vector<cluster::Spot> awardSpots()
{
    std::vector<cluster::Spot> spots(Spots);
    for (int i = 0; i < Spots; ++i) {
        cluster::Spot& spot = spots[std::size_t(i)];
        spot.callsign = "DL" + std::to_string(i % 10) + "X" + char('A' + i / 26 % 26);
        spot.reference = i % 2 == 0 ? loggedReference(i)
                                    : test::RealSizeSiteList::site(i * 13 % 50'000).reference;
        spot.band = Liste_Bandes[std::size_t(i) % Liste_Bandes.size()];
        spot.mode = Liste_Modes[std::size_t(i) % Liste_Modes.size()];
    }
    return spots;
}

void loadLog(const SampleLog& log, LogListModel& list)
{
    list.setLogLines(std::move(*LogFile(log.directory, SampleLog::Callsign).readLogLines()));
}

// The spot reader of the generated site list, its index already built.
cluster::SpotReader& warmReader()
{
    static cluster::SpotReader reader = [] {
        cluster::SpotReader made(realSizeSites().path().parent_path());
        made.read("DX de F4ABC: 14025.0 F5XYZ FFF-0001 1234Z");
        return made;
    }();
    return reader;
}

void atLargestLog(benchmark::internal::Benchmark* b)
{
    b->Arg(LargestLog)->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

void PlainRead(benchmark::State& state)
{
    timePlainRead(state, SampleLogs.at(state).logPath);
}

// What the spots window does after every change of the log: the index of its contacts
// by site, from the main list's lines, and the marks of a full list of spots again.
void LogIndexOfSpots(benchmark::State& state)
{
    LogListModel list;
    loadLog(SampleLogs.at(state), list);
    SpotTableModel model;
    for (const cluster::Spot& spot : awardSpots())
        model.addSpot(spot, 0);
    WorkedBefore index;
    for (auto _ : state) {
        index.rebuild(list.logLines());
        model.setLog(index);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// 10,000 spots from the telnet text to the window's list, which marks each against the log,
// then every column of the first screenful.
void TenThousandSpots(benchmark::State& state)
{
    LogListModel list;
    loadLog(SampleLogs.at(state), list);
    const WorkedBefore index(list.logLines());
    cluster::SpotReader& reader = warmReader();
    const std::string& text = clusterText();
    for (auto _ : state) {
        state.PauseTiming();
        SpotTableModel model;
        model.setLog(index);
        state.ResumeTiming();
        cluster::TelnetLines telnet;
        long long now = 0;
        for (std::size_t start = 0; start < text.size(); start += SegmentBytes) {
            for (const std::string& line :
                 telnet.take(std::string_view(text).substr(start, SegmentBytes))) {
                if (const auto spot = reader.read(line))
                    model.addSpot(*spot, ++now);
            }
        }
        for (int row = 0; row < std::min(ScreenRows, model.rowCount()); ++row) {
            for (int column = 0; column < SpotTableModel::Columns; ++column) {
                QVariant shown = model.data(model.index(row, column));
                benchmark::DoNotOptimize(shown);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * Spots);
}

// The marks of 10,000 award spots against the log's index, built once: each a look-up of
// the site's own contacts, however long the log.
void MarksOfTenThousandSpots(benchmark::State& state)
{
    LogListModel list;
    loadLog(SampleLogs.at(state), list);
    const WorkedBefore index(list.logLines());
    const std::vector<cluster::Spot> spots = awardSpots();
    for (auto _ : state) {
        int fresh = 0;
        for (const cluster::Spot& spot : spots)
            fresh += cluster::isNew(cluster::markOf(spot, index)) ? 1 : 0;
        benchmark::DoNotOptimize(fresh);
    }
    state.SetItemsProcessed(state.iterations() * Spots);
}

void TelnetLinesOnly(benchmark::State& state)
{
    const std::string& text = clusterText();
    for (auto _ : state) {
        cluster::TelnetLines telnet;
        std::size_t lines = 0;
        for (std::size_t start = 0; start < text.size(); start += SegmentBytes)
            lines += telnet.take(std::string_view(text).substr(start, SegmentBytes)).size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * Spots);
}

void ParseSpotsOnly(benchmark::State& state)
{
    const auto lines = clusterLines();
    for (auto _ : state) {
        for (const std::string& line : lines) {
            auto spot = cluster::parseSpot(line);
            benchmark::DoNotOptimize(spot);
        }
    }
    state.SetItemsProcessed(state.iterations() * Spots);
}

// Parsing and the site names, the list's index already built.
void ReadSpotsOnly(benchmark::State& state)
{
    const auto lines = clusterLines();
    cluster::SpotReader& reader = warmReader();
    for (auto _ : state) {
        for (const std::string& line : lines) {
            auto spot = reader.read(line);
            benchmark::DoNotOptimize(spot);
        }
    }
    state.SetItemsProcessed(state.iterations() * Spots);
}

// The first award spot of a session, which reads the whole site list into the index.
void SiteIndexOnly(benchmark::State& state)
{
    const std::filesystem::path directory = realSizeSites().path().parent_path();
    for (auto _ : state) {
        cluster::SpotReader reader(directory);
        auto spot = reader.read("DX de F4ABC: 14025.0 F5XYZ FFF-0001 1234Z");
        benchmark::DoNotOptimize(spot);
    }
}

// The plain read first, so that every other time can be shown against it.
BENCHMARK(PlainRead)->Apply(atEveryLogSize);
BENCHMARK(LogIndexOfSpots)->Apply(atEveryLogSize);
BENCHMARK(TenThousandSpots)->Apply(atEveryLogSize);
BENCHMARK(MarksOfTenThousandSpots)->Apply(atEveryLogSize);
BENCHMARK(TelnetLinesOnly)->Apply(atLargestLog);
BENCHMARK(ParseSpotsOnly)->Apply(atLargestLog);
BENCHMARK(ReadSpotsOnly)->Apply(atLargestLog);
BENCHMARK(SiteIndexOnly)->Apply(atLargestLog);

} // namespace
} // namespace zuz::bench

int main(int argc, char** argv)
{
    using namespace zuz::bench;
    return runBenchmarks(argc, argv, "zuz_bench_spots", SampleLogs, Operations, Details);
}
