// Times of the worked-before panel on large generated logs, against a plain read of the
// same log: the index the main window builds at each load of the log, and the look-ups of
// a callsign and of a site it answers at Enter.

#include "BenchmarkRun.h"

#include "core/log/LogFile.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/log/WorkedBefore.h"
#include "core/log/WorkedBeforeText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace zuz::bench {
namespace {

const std::vector<std::string> Operations{"PlainRead",  "LoadLogAndIndex",   "StationLookUp",
                                          "SiteLookUp", "BusyStationLookUp", "BusySiteLookUp"};
const std::vector<std::string> Details{"LoadLog", "IndexOnly"};

// A station and a site that come back every 100th contact of the log, as the busiest in a
// real log would.
constexpr const char* BusyStation = "F4BUSY";
constexpr const char* BusySite = "FFF-0001";
constexpr int BusyEvery = 100;

// The generated log, its lines as the main window holds them, the index built from them,
// and the same log with a busy station and site; with how many contacts each look-up must
// find.
struct EntryData {
    SampleLog log;
    LogLines lines;
    WorkedBefore index;
    std::string station;   // the callsign of the middle contact
    std::string reference; // its reference
    std::size_t atSite = 0;
    WorkedBefore busy;
    std::size_t atBusySite = 0;

    EntryData(const std::filesystem::path& folder, int contacts)
        : log(folder, contacts)
        , lines(std::move(*LogFile(folder, SampleLog::Callsign).readLogLines()))
        , index(lines)
    {
        const QsoRecord middle = QsoRecord::fromLine(log.middleLine);
        station = middle.callsign;
        reference = middle.reference;
        std::vector<std::string> busyLines;
        for (int i = 0; i < contacts; ++i) {
            QsoRecord r = QsoRecord::fromLine(SampleLog::contactLine(i));
            atSite += Reference::sameSite(r.reference, reference);
            if (i % BusyEvery == 0) {
                r.callsign = BusyStation;
                r.reference = BusySite;
            }
            atBusySite += Reference::sameSite(r.reference, BusySite);
            busyLines.push_back(r.toLine());
        }
        busy = WorkedBefore(LogLines(busyLines));
    }
};

PerLogSize<EntryData> Data;

void PlainRead(benchmark::State& state)
{
    timePlainRead(state, Data.at(state).log.logPath);
}

// The reload of the main list as it was, and as it is with the index built from its lines.
void LoadLog(benchmark::State& state)
{
    const EntryData& data = Data.at(state);
    LogListModel model;
    for (auto _ : state)
        if (!reloadAsTheWindowDoes(LogFile(data.log.directory, SampleLog::Callsign), model))
            state.SkipWithError("cannot read the log");
}

void LoadLogAndIndex(benchmark::State& state)
{
    const EntryData& data = Data.at(state);
    LogListModel model;
    WorkedBefore index;
    for (auto _ : state) {
        auto lines = LogFile(data.log.directory, SampleLog::Callsign).readLogLines();
        if (!lines) {
            state.SkipWithError("cannot read the log");
            break;
        }
        index.rebuild(*lines);
        model.setLogLines(std::move(*lines));
        showFirstScreen(model);
    }
}

// The index built again in the memory of the previous one, as the window does.
void IndexOnly(benchmark::State& state)
{
    const EntryData& data = Data.at(state);
    WorkedBefore index(data.lines);
    for (auto _ : state) {
        index.rebuild(data.lines);
        benchmark::DoNotOptimize(index);
    }
}

// What the panel does at Enter: the contacts found, ordered, and turned into its lines.
std::size_t showStation(const WorkedBefore& index, const std::string& callsign)
{
    std::size_t shown = 0;
    for (const EarlierContact& contact : index.contactsOf(callsign))
        shown += WorkedBeforeText::stationLine(contact, callsign).size();
    return shown;
}

std::size_t showSite(const WorkedBefore& index, const std::string& reference)
{
    const auto contacts = index.contactsAt(reference);
    std::size_t shown =
        WorkedBeforeText::bandsAndModes(WorkedBefore::bandsAndModes(contacts), Language::Anglais)
            .size();
    for (const EarlierContact& contact : contacts)
        shown += WorkedBeforeText::siteLine(contact).size();
    return shown;
}

// Each look-up is first checked to find what the log holds.
void lookUp(benchmark::State& state, std::size_t expected,
            const std::function<std::size_t()>& found, const std::function<std::size_t()>& show)
{
    if (found() != expected) {
        state.SkipWithError("the look-up does not find what the log holds");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(show());
}

void StationLookUp(benchmark::State& state)
{
    const EntryData& d = Data.at(state);
    lookUp(
        state, 1, [&] { return d.index.contactsOf(d.station).size(); },
        [&] { return showStation(d.index, d.station); });
}

void SiteLookUp(benchmark::State& state)
{
    const EntryData& d = Data.at(state);
    lookUp(
        state, d.atSite, [&] { return d.index.contactsAt(d.reference).size(); },
        [&] { return showSite(d.index, d.reference); });
}

void BusyStationLookUp(benchmark::State& state)
{
    const EntryData& d = Data.at(state);
    lookUp(
        state, std::size_t(d.log.contacts / BusyEvery),
        [&] { return d.busy.contactsOf(BusyStation).size(); },
        [&] { return showStation(d.busy, BusyStation); });
}

void BusySiteLookUp(benchmark::State& state)
{
    const EntryData& d = Data.at(state);
    lookUp(
        state, d.atBusySite, [&] { return d.busy.contactsAt(BusySite).size(); },
        [&] { return showSite(d.busy, BusySite); });
}

BENCHMARK(PlainRead)->Apply(atEveryLogSize);
BENCHMARK(LoadLogAndIndex)->Apply(atEveryLogSize);
BENCHMARK(StationLookUp)->Apply(atEveryLogSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(SiteLookUp)->Apply(atEveryLogSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyStationLookUp)->Apply(atEveryLogSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusySiteLookUp)->Apply(atEveryLogSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadLog)->Apply(atEveryLogSize);
BENCHMARK(IndexOnly)->Apply(atEveryLogSize);

// Says, for the largest log, whether a look-up stays under a millisecond (no pause an
// operator could see at Enter) and what the index adds to a reload of the list.
void conclude(const RatioReporter& reporter)
{
    constexpr double InstantMs = 1.0;
    for (const char* name :
         {"StationLookUp", "SiteLookUp", "BusyStationLookUp", "BusySiteLookUp"}) {
        const double time = reporter.milliseconds(name, LargestLog);
        std::printf("%s at %d contacts: %.4f ms, %s\n", name, LargestLog, time,
                    time < InstantMs ? "under 1 ms" : "OVER 1 ms");
    }
    const double withIndex = reporter.milliseconds("LoadLogAndIndex", LargestLog);
    const double without = reporter.milliseconds("LoadLog", LargestLog);
    if (withIndex > 0 && without > 0)
        std::printf("The index adds %.1f ms to a reload of %d contacts (%.1f against %.1f ms).\n",
                    withIndex - without, LargestLog, withIndex, without);
}

} // namespace
} // namespace zuz::bench

int main(int argc, char** argv)
{
    using namespace zuz::bench;
    return runBenchmarks(argc, argv, "zuz_entry", Data, Operations, Details, conclude);
}
