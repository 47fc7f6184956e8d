#pragma once

#include "cli/CliContext.h"

#include <string>
#include <vector>

// The report commands of qor_zuz_cli, on the same rules as the windows and printing their
// lines as the windows show them, in UTF-8: the contacted sites (and their report file),
// the score of a prefix, the prefixes contacted, and the search of the log.
namespace zuz::reportcommands {

using Result = LogMaintenance::Result;

// The lines and the count; with "--save" also the report file, its name on the error.
Result contactedSites(CliContext& cli, const std::vector<std::string>& operands);

// The contacted and the confirmed count of the prefix, each after its caption.
Result score(CliContext& cli, const std::vector<std::string>& operands);

Result prefixes(CliContext& cli, const std::vector<std::string>& operands);

// "--call TEXT", "--ref REF" or "--band BAND": the main-list lines found.
Result search(CliContext& cli, const std::vector<std::string>& operands);

} // namespace zuz::reportcommands
