/*
 * Reloads the list as the main window does: the log's lines moved into the model, then the display
 * text of at most ScreenRows rows asked for; false when the log cannot be read.
 */
#include "ListReload.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace zuz::bench {

bool reloadAsTheWindowDoes(const LogFile& log, LogListModel& model)
{
    auto lines = log.readLogLines();
    if (!lines)
        return false;
    model.setLogLines(std::move(*lines));
    const int rows = std::min(ScreenRows, model.rowCount());
    for (int row = 0; row < rows; ++row) {
        QVariant shown = model.data(model.index(row), Qt::DisplayRole);
        benchmark::DoNotOptimize(shown);
    }
    return true;
}

} // namespace zuz::bench
