#include "sites/SiteListRevision.h"

#include <fstream>

namespace zuz::revision {

bool isSiteList(const HttpResponse& response)
{
    return response.completed && response.status == 200 && response.body.starts_with("Rev ");
}

std::string firstLine(const std::filesystem::path& list)
{
    std::ifstream in(list, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string compared(std::string_view firstLine)
{
    return std::string(firstLine.substr(0, 19));
}

std::string readable(std::string_view revision)
{
    const auto end = revision.find_last_not_of("; ");
    return std::string(revision.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string shown(std::string_view firstLine)
{
    return readable(firstLine.substr(0, 20));
}

} // namespace zuz::revision
