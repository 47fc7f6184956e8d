#pragma once

#include "core/services/Clock.h"

#include <string>

namespace zuz {

// The date in the short form of the operator's locale ("06/12/2026" in France), UTF-8,
// as reports write it in their titles.
std::string shortDate(const DateTime& date);

} // namespace zuz
