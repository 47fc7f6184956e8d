#pragma once

#include "core/services/Clock.h"
#include "core/services/SettingsStore.h"
#include "core/services/UserPrompt.h"
#include "platform/ClusterClient.h"
#include "platform/Notifier.h"
#include "platform/QtDownloader.h"

#include <chrono>
#include <filesystem>

namespace zuz {

// The services every window works with, built once by the program (or a test) and passed
// down by reference.
struct AppContext {
    UserPrompt& prompt;
    const Clock& clock;
    SettingsStore& settings;
    std::filesystem::path programDirectory;
    // How long a download may wait for the server to send anything.
    std::chrono::milliseconds downloadTimeout{QtDownloader::DefaultTimeout};
    // The first wait before the spots window connects again to a cluster that dropped it.
    std::chrono::milliseconds clusterRetryDelay{ClusterClient::DefaultRetryDelay};
    // Where the spots window tells of new sites; null for the desktop's notification service.
    Notifier* notifier = nullptr;
};

} // namespace zuz
