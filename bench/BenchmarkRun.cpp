/*
 * Gives the benchmark programs their shared steps: the run settings each registration applies, the
 * plain-read baseline, one site list built on first use, and the window's reload.
 * reloadAsTheWindowDoes moves the read lines into the model, then showFirstScreen asks for the
 * display text of at most ScreenRows rows.
 */
#include "BenchmarkRun.h"

#include "support/RealSizeSiteList.h"

#include <algorithm>
#include <fstream>

namespace zuz::bench {

void atEveryLogSize(benchmark::internal::Benchmark* b)
{
    for (const int contacts : LogSizes)
        b->Arg(contacts);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

void timePlainRead(benchmark::State& state, const std::filesystem::path& file)
{
    for (auto _ : state) {
        // Opening at the end makes tellg the file's size, so the string is sized once before
        // seekg(0) goes back to the start.
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::string content(std::size_t(in.tellg()), '\0');
        in.seekg(0);
        in.read(content.data(), std::streamsize(content.size()));
        if (!in) {
            state.SkipWithError("cannot read the file");
            break;
        }
        benchmark::DoNotOptimize(content.data());
    }
}

const SiteList& realSizeSites()
{
    // Declared before `sites` so it exists when `sites` reads its folder, and is destroyed after
    // it.
    static const test::RealSizeSiteList generated;
    static const SiteList sites(generated.directory());
    return sites;
}

void showFirstScreen(const QAbstractItemModel& model)
{
    // A log shorter than a screen, say 12 rows, asks for 12 rows only.
    const int rows = std::min(ScreenRows, model.rowCount());
    for (int row = 0; row < rows; ++row) {
        QVariant shown = model.data(model.index(row, 0), Qt::DisplayRole);
        benchmark::DoNotOptimize(shown);
    }
}

bool reloadAsTheWindowDoes(const LogFile& log, LogListModel& model)
{
    auto lines = log.readLogLines();
    if (!lines)
        return false;
    model.setLogLines(std::move(*lines));
    showFirstScreen(model);
    return true;
}

} // namespace zuz::bench
