#pragma once

#include "core/services/Downloader.h"
#include "core/sites/SiteList.h"

#include <chrono>

namespace zuz {

// HTTP and HTTPS through Qt Network: user agent "VB OpenUrl", never from a cache, and
// abandoned when the server sends nothing for the time-out, when the whole answer takes
// longer than the deadline (a server that sends a byte now and then would otherwise hold
// the program for ever), or when it grows beyond the size allowed.
class QtDownloader final : public Downloader {
public:
    // The time-out of the program and of the command-line tool.
    static constexpr std::chrono::milliseconds DefaultTimeout{30000};
    static constexpr std::chrono::milliseconds DefaultDeadline{120000};
    // The largest file the program fetches is the site list.
    static constexpr long long DefaultMaxBytes = static_cast<long long>(SiteList::MaxBytes);

    explicit QtDownloader(std::chrono::milliseconds silenceTimeout,
                          std::chrono::milliseconds deadline = DefaultDeadline,
                          long long maxBytes = DefaultMaxBytes)
        : m_timeout(silenceTimeout)
        , m_deadline(deadline)
        , m_maxBytes(maxBytes)
    {
    }

    HttpResponse fetch(const std::string& url,
                       const std::function<bool(long long received)>& progress) override;

private:
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_deadline;
    long long m_maxBytes;
};

} // namespace zuz
