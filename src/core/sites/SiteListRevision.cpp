#include "core/sites/SiteListRevision.h"

#include <fstream>

namespace zuz::revision {

std::string firstLine(const std::filesystem::path& list)
{
    std::ifstream in(list, std::ios::binary);
    std::string line;
    std::getline(in, line);
    // A CR ends the line too, alone as in a list written on an older system.
    return line.substr(0, line.find('\r'));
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
