#include "web/ServiceAddresses.h"

namespace zuz::services {

const std::string& hostKey(Service service)
{
    static const std::string siteList = "Serveur Liste Sites";
    static const std::string cluster = "Serveur Cluster";
    static const std::string onlineLog = "Serveur Log En Ligne";
    static const std::string rules = "Serveur Reglement";
    switch (service) {
    case Service::SiteList:
        return siteList;
    case Service::Cluster:
        return cluster;
    case Service::OnlineLog:
        return onlineLog;
    case Service::Rules:
        return rules;
    }
    return siteList;
}

std::optional<std::string> address(const Settings& settings, Service service, std::string_view path)
{
    std::string host = settings.global(hostKey(service), "");
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (host.empty())
        return std::nullopt;
    return host + std::string(path);
}

} // namespace zuz::services
