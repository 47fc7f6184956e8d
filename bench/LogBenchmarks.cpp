// Times of the log operations a user waits for, each against a plain read of the same log
// file. Every operation that changes the log ends with the reload the main window does
// after it: read the lines, hand them to the list model, build the first screenful.

#include "BenchmarkRun.h"

#include "core/common/TextFile.h"
#include "core/log/LogFile.h"
#include "ui/document/LogListModel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace zuz::bench {
namespace {

const std::vector<std::string> Operations{"PlainRead", "LoadLog", "AppendAndReload",
                                          "InsertByDateAndReload", "DeleteAndReload"};
const std::vector<std::string> Details{"ReadLinesOnly",   "SplitLinesOnly",   "SetLogLinesOnly",
                                       "FirstScreenOnly", "RewriteOnly",      "RewriteUnsyncedOnly",
                                       "AppendOnly",      "InsertByDateOnly", "DeleteOnly"};

PerLogSize<SampleLog> SampleLogs;

LogFile logFile(const SampleLog& log)
{
    return LogFile(log.directory, SampleLog::Callsign);
}

// A change of the log, timed with or without the reload that follows it in the window.
// After each one the change is taken back outside the timed region (the appended line cut
// off, the inserted line removed, the deleted line inserted again), so that every
// iteration starts from the same file.
enum class Change { Append, InsertByDate, Delete };

LogChange make(Change change, const SampleLog& log)
{
    switch (change) {
    case Change::Append:
        return logFile(log).AppendLogLine(log.appendedLine);
    case Change::InsertByDate:
        return logFile(log).InsertLogLineByDate(log.insertedLine);
    case Change::Delete:
        return logFile(log).DeleteLogLine(log.middleLine);
    }
    return LogChange::Unwritable;
}

bool takeBack(Change change, const SampleLog& log)
{
    switch (change) {
    case Change::Append: {
        std::error_code error;
        std::filesystem::resize_file(log.logPath, log.bytes, error);
        return !error;
    }
    case Change::InsertByDate:
        return logFile(log).DeleteLogLine(log.insertedLine) == LogChange::Done;
    case Change::Delete:
        return logFile(log).InsertLogLineByDate(log.middleLine) == LogChange::Done;
    }
    return false;
}

void timeChange(benchmark::State& state, Change change, bool withReload)
{
    const SampleLog& log = SampleLogs.at(state);
    LogListModel model;
    for (auto _ : state) {
        if (make(change, log) != LogChange::Done ||
            (withReload && !reloadAsTheWindowDoes(logFile(log), model))) {
            state.SkipWithError("the change failed");
            break;
        }
        state.PauseTiming();
        const bool restored = takeBack(change, log);
        state.ResumeTiming();
        if (!restored) {
            state.SkipWithError("the change could not be taken back");
            break;
        }
    }
    if (std::filesystem::file_size(log.logPath) != log.bytes)
        state.SkipWithError("the log did not come back to its size");
}

// The baseline: every byte of the file into one string, nothing else.
void PlainRead(benchmark::State& state)
{
    timePlainRead(state, SampleLogs.at(state).logPath);
}

void LoadLog(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    LogListModel model;
    for (auto _ : state) {
        if (!reloadAsTheWindowDoes(logFile(log), model)) {
            state.SkipWithError("cannot read the log");
            break;
        }
    }
}

// A contact saved as it is made: one line appended, then the reload.
void AppendAndReload(benchmark::State& state)
{
    timeChange(state, Change::Append, true);
}

void InsertByDateAndReload(benchmark::State& state)
{
    timeChange(state, Change::InsertByDate, true);
}

void DeleteAndReload(benchmark::State& state)
{
    timeChange(state, Change::Delete, true);
}

// Where the time of the operations above goes.

void ReadLinesOnly(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    for (auto _ : state) {
        auto lines = logFile(log).readLogLines();
        benchmark::DoNotOptimize(lines);
    }
}

void SplitLinesOnly(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    std::ifstream in(log.logPath, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = content;
        state.ResumeTiming();
        LogLines lines(std::move(copy));
        benchmark::DoNotOptimize(lines);
    }
}

// Handing the lines to the model, the old lines it held being freed.
void SetLogLinesOnly(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    const auto lines = std::move(*logFile(log).readLogLines());
    LogListModel model;
    model.setLogLines(lines);
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = lines;
        state.ResumeTiming();
        model.setLogLines(std::move(copy));
    }
}

void FirstScreenOnly(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    LogListModel model;
    model.setLogLines(std::move(*logFile(log).readLogLines()));
    for (auto _ : state)
        showFirstScreen(model);
}

// Writing the whole log through the temporary file, as every change but an append does.
void RewriteOnly(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    const auto lines = std::move(*logFile(log).readLines());
    for (auto _ : state) {
        if (!textfile::replaceAtomically(log.logPath, lines)) {
            state.SkipWithError("rewrite failed");
            break;
        }
    }
}

// The same rewrite without putting anything on the disk (written, then renamed): what
// RewriteOnly takes over it is the price of a log that survives a power cut whole.
void RewriteUnsyncedOnly(benchmark::State& state)
{
    const SampleLog& log = SampleLogs.at(state);
    const auto content = std::move(*logFile(log).readContent());
    auto temporary = log.logPath;
    temporary += ".unsynced";
    for (auto _ : state) {
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << content;
        std::error_code error;
        std::filesystem::rename(temporary, log.logPath, error);
        if (error) {
            state.SkipWithError("rewrite failed");
            break;
        }
    }
}

void AppendOnly(benchmark::State& state)
{
    timeChange(state, Change::Append, false);
}

void InsertByDateOnly(benchmark::State& state)
{
    timeChange(state, Change::InsertByDate, false);
}

void DeleteOnly(benchmark::State& state)
{
    timeChange(state, Change::Delete, false);
}

// Registration order is run order: the plain read comes first so that every other time
// can be shown against it.
BENCHMARK(PlainRead)->Apply(atEveryLogSize);
BENCHMARK(LoadLog)->Apply(atEveryLogSize);
BENCHMARK(AppendAndReload)->Apply(atEveryLogSize);
BENCHMARK(InsertByDateAndReload)->Apply(atEveryLogSize);
BENCHMARK(DeleteAndReload)->Apply(atEveryLogSize);
BENCHMARK(ReadLinesOnly)->Apply(atEveryLogSize);
BENCHMARK(SplitLinesOnly)->Apply(atEveryLogSize);
BENCHMARK(SetLogLinesOnly)->Apply(atEveryLogSize);
BENCHMARK(FirstScreenOnly)->Apply(atEveryLogSize);
BENCHMARK(RewriteOnly)->Apply(atEveryLogSize);
BENCHMARK(RewriteUnsyncedOnly)->Apply(atEveryLogSize);
BENCHMARK(AppendOnly)->Apply(atEveryLogSize);
BENCHMARK(InsertByDateOnly)->Apply(atEveryLogSize);
BENCHMARK(DeleteOnly)->Apply(atEveryLogSize);

// Prints, for the largest log, each operation over 3 times the plain read.
void checkTargets(const RatioReporter& reporter)
{
    constexpr double Limit = 3.0;
    const double baseline = reporter.milliseconds(Operations.front(), LargestLog);
    if (baseline <= 0)
        return;
    bool within = true;
    for (const auto& name : Operations) {
        const double time = reporter.milliseconds(name, LargestLog);
        if (time > Limit * baseline) {
            within = false;
            std::printf("%s at %d contacts: %.2fx the plain read, over %.0fx\n", name.c_str(),
                        LargestLog, time / baseline, Limit);
        }
    }
    if (within)
        std::printf("Every operation at %d contacts is within %.0fx the plain read.\n", LargestLog,
                    Limit);
}

} // namespace
} // namespace zuz::bench

int main(int argc, char** argv)
{
    using namespace zuz::bench;
    return runBenchmarks(argc, argv, "zuz_bench", SampleLogs, Operations, Details, checkTargets);
}
