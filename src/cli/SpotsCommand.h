#pragma once

#include "cli/CliContext.h"

#include <string>
#include <vector>

namespace zuz::spotscommand {

// "spots --cluster HOST:PORT [--all | --new-only] [--count N]": the spots of a cluster, one
// a line as they arrive (UTC time, kHz, band, callsign, reference, site name, mark from the
// station's log, comment, separated by tabs), the award spots only unless --all, those of
// a new site, band or mode only with --new-only; ends after N spots or when the cluster
// closes the connection, with no new attempt.
LogMaintenance::Result spots(CliContext& cli, const std::vector<std::string>& operands);

} // namespace zuz::spotscommand
