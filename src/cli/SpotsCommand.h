#pragma once

#include "cli/CliContext.h"

#include <string>
#include <vector>

namespace zuz::spotscommand {

// "spots --cluster HOST:PORT [--all] [--count N]": the spots of a cluster, one a line as
// they arrive (UTC time, kHz, band, callsign, reference, site name, comment, separated by
// tabs), the award spots only unless --all; ends after N spots or when the cluster closes
// the connection, with no new attempt.
LogMaintenance::Result spots(CliContext& cli, const std::vector<std::string>& operands);

} // namespace zuz::spotscommand
