#pragma once

#include "AppContext.h"
#include "texts/Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The lines of the station's log as they are now, read afresh for a report. A missing
// log reads as empty; one that exists but cannot be read is reported to the operator
// and reads as empty too, so the window still opens.
std::vector<std::string> logSnapshot(const AppContext& context, Language language,
                                     std::string_view station);

} // namespace zuz
