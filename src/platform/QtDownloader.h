#pragma once

#include "services/Downloader.h"

#include <chrono>

namespace zuz {

// HTTP and HTTPS through Qt Network: user agent "VB OpenUrl", never from a cache, and
// abandoned when the server sends nothing for the time-out, so a silent server cannot
// hold the program.
class QtDownloader final : public Downloader {
public:
    // The time-out of the program and of the command-line tool.
    static constexpr std::chrono::milliseconds DefaultTimeout{30000};

    explicit QtDownloader(std::chrono::milliseconds silenceTimeout)
        : m_timeout(silenceTimeout)
    {
    }

    HttpResponse fetch(const std::string& url,
                       const std::function<bool(long long received)>& progress) override;

private:
    std::chrono::milliseconds m_timeout;
};

} // namespace zuz
