#pragma once

#include "LogListModel.h"
#include "log/LogFile.h"

namespace zuz::bench {

// The rows of a screenful of the main list.
inline constexpr int ScreenRows = 40;

// What the main window does to show the log after a change: the log's lines into the
// model over one buffer, then the display text of the rows on screen. False when the log
// cannot be read.
bool reloadAsTheWindowDoes(const LogFile& log, LogListModel& model);

} // namespace zuz::bench
