#pragma once

#include "services/Downloader.h"

#include <chrono>

namespace zuz {

// HTTP and HTTPS through Qt Network: user agent "VB OpenUrl", never from a cache, and
// abandoned when the server sends nothing for the time-out, so a silent server cannot
// hold the program.
class QtDownloader final : public Downloader {
public:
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
