#pragma once

#include <filesystem>

namespace zuz {

// The folder of the logs, the site list, reports and exports: the folder named by the
// environment variable QOR_ZUZ_HOME when set, else the per-user data folder. It is
// created when missing. A build or install folder is never used: a rebuild or an
// uninstall would take the operator's logs with it.
std::filesystem::path programDirectory();

} // namespace zuz
