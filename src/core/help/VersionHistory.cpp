#include "help/VersionHistory.h"

namespace zuz::version {

std::string windowTitle(std::string_view revision)
{
    return "  QOR_ZUZ    Zorozu Veraz Aduvo    Rév " + std::string(revision);
}

} // namespace zuz::version
