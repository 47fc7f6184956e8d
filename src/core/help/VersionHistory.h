#pragma once

#include "core/help/ProgramVersion.h"
#include "core/texts/Language.h"

#include <string>
#include <string_view>

namespace zuz::version {

// The program's version, "1.1.2".
inline constexpr std::string_view ProgramVersion = ZUZ_PROGRAM_VERSION;

// The program revision, with its leading blank as shown and stored.
inline constexpr std::string_view Revision_Programme = " " ZUZ_PROGRAM_VERSION;

// The main window title for a revision.
std::string windowTitle(std::string_view revision);

// The version history in a language: one entry per line, each ended by CR LF.
std::string history(Language language);

// The text of the about box.
std::string about(std::string_view revision);

// The file name of the user manual in a language.
std::string_view manualFileName(Language language);

} // namespace zuz::version
