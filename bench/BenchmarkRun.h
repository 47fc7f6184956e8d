#pragma once

#include "RatioReporter.h"
#include "SampleLog.h"
#include "core/log/LogFile.h"
#include "core/sites/SiteList.h"
#include "ui/document/LogListModel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// What the benchmark programs share: the sizes of log they run at, the baseline every time
// is set against, the data made for each size, the list shown as the window shows it, and
// the run itself.
namespace zuz::bench {

inline constexpr int LogSizes[] = {1'000, 10'000, 100'000};
inline constexpr int LargestLog = 100'000;

// Runs a benchmark at every log size, in milliseconds of real time. Writing and renaming
// files makes single runs uneven; the median of five repetitions is kept.
void atEveryLogSize(benchmark::internal::Benchmark* b);

// The baseline: every byte of `file` into one string of its size with one read.
void timePlainRead(benchmark::State& state, const std::filesystem::path& file);

// The made-up site list of real size (54,753 sites, see RealSizeSiteList), written into a
// temporary folder at the first call and removed when the program ends.
const SiteList& realSizeSites();

// The rows of a screenful of a list.
inline constexpr int ScreenRows = 40;

// The display text of the rows on screen, as a list view asks for it.
void showFirstScreen(const QAbstractItemModel& model);

// What the main window does to show the log after a change: the log's lines into the
// model over one buffer, then the first screen. False when the log cannot be read.
bool reloadAsTheWindowDoes(const LogFile& log, LogListModel& model);

// What a benchmark program works on, made for each log size (`Data` is built from its own
// sub-folder and the number of contacts) before the runs.
template <typename Data> class PerLogSize {
public:
    void make(const std::filesystem::path& folder)
    {
        for (const int contacts : LogSizes)
            m_data.emplace(contacts,
                           std::make_unique<Data>(folder / std::to_string(contacts), contacts));
    }

    // The data of the size a benchmark runs at.
    const Data& at(const benchmark::State& state) const { return *m_data.at(int(state.range(0))); }

    void clear() { m_data.clear(); }

private:
    std::map<int, std::unique_ptr<Data>> m_data;
};

// The whole run of a benchmark program: `data` made in a new temporary folder whose name
// starts with `name`, every registered benchmark reported against the first of
// `operations` (registered first), the summaries of `operations` and `details`, then
// `conclude` with the figures; the folder is removed at the end.
template <typename Data>
int runBenchmarks(int argc, char** argv, const std::string& name, PerLogSize<Data>& data,
                  const std::vector<std::string>& operations,
                  const std::vector<std::string>& details,
                  const std::function<void(const RatioReporter&)>& conclude = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The list models are Qt objects; a program that shows windows has made its own
    // application already.
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application.emplace(argc, argv);

    const std::filesystem::path folder = makeTemporaryFolder(name);
    data.make(folder);
    RatioReporter reporter(operations.front());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printSummary(operations);
    reporter.printSummary(details);
    if (conclude)
        conclude(reporter);

    data.clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

} // namespace zuz::bench
