#pragma once

#include "core/station/Settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// The outside services the program reaches. The host part of each (scheme and host,
// such as "https://example.org") is a setting of the global section, so a deployment
// can point the program at its own servers; an address not set reaches nothing.
enum class Service { SiteList, Cluster, OnlineLog, Rules };

namespace services {

// The setting that holds the host of `service`.
const ProgramText& hostSetting(Service service);

// The host followed by `path`; nullopt while the host is not set.
std::optional<std::string> address(const Settings& settings, Service service,
                                   std::string_view path);

inline constexpr std::string_view SiteListPath = "/QOR_ZUZ/Liste_Sites.csv";
inline constexpr std::string_view OnlineLogPath = "/ZUZsearch.html";
inline constexpr std::string_view RulesPath = "/reglementfff.pdf";

} // namespace services
} // namespace zuz
