#pragma once

#include "cli/CliContext.h"

#include <string>
#include <vector>

// The radio command of qor_zuz_cli.
namespace zuz::radiocommand {

// Prints the radio's frequency in kHz, band label and mode, tab-separated, on one line.
// The radio is the one of the settings; "--port P" and "--speed S" replace their part, and
// "--model N" names the whole connection with the other two options.
LogMaintenance::Result radio(CliContext& cli, const std::vector<std::string>& operands);

} // namespace zuz::radiocommand
