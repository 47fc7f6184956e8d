#pragma once

#include "services/Clock.h"
#include "services/SettingsStore.h"
#include "services/UserPrompt.h"

#include <filesystem>

namespace zuz {

// The services every window works with, built once by the program (or a test) and passed
// down by reference.
struct AppContext {
    UserPrompt& prompt;
    const Clock& clock;
    SettingsStore& settings;
    std::filesystem::path programDirectory;
};

} // namespace zuz
