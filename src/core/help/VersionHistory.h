#pragma once

#include <string>
#include <string_view>

namespace zuz::version {

// The program revision, with its leading blank as shown and stored.
inline constexpr std::string_view Revision_Programme = " 1.1.2";

// The main window title for a revision.
std::string windowTitle(std::string_view revision);

} // namespace zuz::version
