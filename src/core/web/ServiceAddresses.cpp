/*
 * Maps each service to the setting that holds its host and joins that host with a path into a full
 * address.
 */
#include "core/web/ServiceAddresses.h"

namespace zuz::services {

const ProgramText& hostSetting(Service service)
{
    switch (service) {
    case Service::SiteList:
        return setting::SiteListServer;
    case Service::Cluster:
        return setting::ClusterServer;
    case Service::OnlineLog:
        return setting::OnlineLogServer;
    case Service::Rules:
        return setting::RulesServer;
    }
    // Reached only by a value outside the four cases.
    return setting::SiteListServer;
}

std::optional<std::string> address(const Settings& settings, Service service, std::string_view path)
{
    std::string host = settings.text(hostSetting(service));
    // Every path starts with a slash, so trailing ones are stripped; a host of only slashes ends
    // empty.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (host.empty())
        return std::nullopt;
    return host + std::string(path);
}

} // namespace zuz::services
