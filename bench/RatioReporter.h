#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zuz::bench {

// The console report, with each benchmark's real time also given as a multiple of the
// plain read of the same log ("x_read"), and summary tables at the end. The plain read
// must be registered first so that its times are known when the others report.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Coloured when the output is a terminal.
    explicit RatioReporter(std::string baselineName);

    void ReportRuns(const std::vector<Run>& reports) override;

    // Milliseconds per operation: the median over repetitions; 0 when not run.
    double milliseconds(const std::string& name, int contacts) const;

    // The table of times and ratios for `names` at every size that was run.
    void printSummary(const std::vector<std::string>& names) const;

private:
    std::string m_baseline;
    std::map<std::pair<std::string, int>, double> m_milliseconds;
    std::vector<int> m_sizes;
};

} // namespace zuz::bench
