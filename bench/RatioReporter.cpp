/*
 * Extends the console report with times relative to a baseline benchmark. Each ReportRuns call
 * stores one median time in milliseconds per benchmark function and first argument into
 * m_milliseconds, and records each size seen in m_sizes. It then passes the runs on with an
 * "x_read" counter, which is that run's time divided by the baseline's stored time at the same
 * size. The store only grows across calls, so a ratio exists only once the baseline has reported.
 * printSummary reads the same store to print its table.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace zuz::bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

// Converts the adjusted per-iteration real time from the run's unit to milliseconds, e.g.
// 2,500,000 ns gives 2.5 ms; any unit outside the four cases is returned unchanged.
double toMilliseconds(const Run& run)
{
    const double perIteration = run.GetAdjustedRealTime();
    switch (run.time_unit) {
    case benchmark::kNanosecond:
        return perIteration / 1e6;
    case benchmark::kMicrosecond:
        return perIteration / 1e3;
    case benchmark::kMillisecond:
        return perIteration;
    case benchmark::kSecond:
        return perIteration * 1e3;
    }
    return perIteration;
}

// Takes the vector by value so sorting leaves the caller's data alone; an empty input gives 0,
// which the rest of the class reads as "not run". Example: {3, 1, 2, 4} sorts to {1, 2, 3, 4},
// middle is 2, result (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Only single repetitions and the mean or median aggregates hold a time per operation that can be
// divided by the baseline; spread aggregates such as a standard deviation get no ratio.
bool isTimeOfOneOperation(const Run& run)
{
    return run.run_type == Run::RT_Iteration || run.aggregate_name == "mean" ||
           run.aggregate_name == "median";
}

} // namespace

RatioReporter::RatioReporter(std::string baselineName)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None)
    , m_baseline(std::move(baselineName))
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    // One call per benchmark and size: its repetitions, then their aggregates when there
    // are several (only the aggregates when the repetitions themselves are not reported).
    std::map<std::pair<std::string, int>, std::vector<double>> repetitions;
    std::map<std::pair<std::string, int>, double> medians;
    for (const auto& run : reports) {
        if (run.error_occurred)
            continue;
        // atoi reads the leading number of the argument text: "1000" gives 1000, "1000/8" also
        // gives 1000, and no argument gives 0.
        const std::pair key{run.run_name.function_name, std::atoi(run.run_name.args.c_str())};
        if (run.run_type == Run::RT_Iteration)
            repetitions[key].push_back(toMilliseconds(run));
        else if (run.aggregate_name == "median")
            medians[key] = toMilliseconds(run);
    }
    for (const auto& [key, times] : repetitions)
        m_milliseconds[key] = median(times);
    // Applied after the repetition medians, so a reported median aggregate replaces the median
    // computed here for the same key.
    for (const auto& [key, time] : medians)
        m_milliseconds[key] = time;
    // Keeps sizes in first-seen order without duplicates; printSummary sorts its own copy.
    for (const auto& [key, time] : m_milliseconds) {
        if (std::find(m_sizes.begin(), m_sizes.end(), key.second) == m_sizes.end())
            m_sizes.push_back(key.second);
    }

    std::vector<Run> annotated = reports;
    for (auto& run : annotated) {
        // Looked up after this call's times are stored, so the baseline's own runs are divided by
        // its own median.
        const double baseline = milliseconds(m_baseline, std::atoi(run.run_name.args.c_str()));
        // A baseline of 0 means it has no time at this size, so no counter is added rather than
        // dividing by zero.
        if (!run.error_occurred && isTimeOfOneOperation(run) && baseline > 0)
            run.counters["x_read"] = toMilliseconds(run) / baseline;
    }
    ConsoleReporter::ReportRuns(annotated);
}

double RatioReporter::milliseconds(const std::string& name, int contacts) const
{
    const auto found = m_milliseconds.find({name, contacts});
    return found == m_milliseconds.end() ? 0 : found->second;
}

void RatioReporter::printSummary(const std::vector<std::string>& names) const
{
    std::vector<int> sizes = m_sizes;
    std::sort(sizes.begin(), sizes.end());
    std::printf("\nReal time per operation in ms (median), and as a multiple of the plain read\n");
    std::printf("%-22s", "contacts");
    for (const int size : sizes)
        std::printf(" %20d", size);
    std::printf("\n");
    for (const auto& name : names) {
        std::printf("%-22s", name.c_str());
        for (const int size : sizes) {
            const double time = milliseconds(name, size);
            const double baseline = milliseconds(m_baseline, size);
            // A missing time on either side shows as "-" in that cell.
            if (time <= 0 || baseline <= 0)
                std::printf(" %20s", "-");
            else
                std::printf(" %10.3f (%6.2fx)", time, time / baseline);
        }
        std::printf("\n");
    }
}

} // namespace zuz::bench
