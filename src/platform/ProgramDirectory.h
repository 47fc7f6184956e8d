#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zuz {

// The folder of the logs, the site list, reports and exports: the folder named by the
// environment variable QOR_ZUZ_HOME when set, else the per-user data folder. It is
// created when missing. A build or install folder is never used: a rebuild or an
// uninstall would take the operator's logs with it.
std::filesystem::path programDirectory();

// A document delivered with the program (a user manual): beside the executable in a
// build, or in the install prefix's share/qor_zuz folder; nullopt when neither has it.
std::optional<std::filesystem::path> installedDocument(std::string_view fileName);

} // namespace zuz
