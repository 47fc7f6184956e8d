#pragma once

#include <functional>
#include <string>

namespace zuz {

// What an HTTP request brought back.
struct HttpResponse {
    // Why the body did not arrive whole: an address that is no HTTP address, a network that
    // failed (no server, no route, a connection cut), a deadline passed, a body beyond the
    // size allowed, a request the progress abandoned.
    enum class Failure { None, BadAddress, Network, TimedOut, TooLarge, Cancelled };

    bool completed = false; // the whole body arrived
    int status = 0;         // the HTTP status code, 0 when no answer came
    std::string body;
    Failure failure = Failure::None;
    // The system's words on a network failure; for TimedOut the deadline in seconds, for
    // TooLarge the size allowed in megabytes.
    std::string detail{};
};

// Fetches one file over HTTP or HTTPS, always from the server.
class Downloader {
public:
    virtual ~Downloader() = default;

    // `progress` is called with the bytes received so far, as they arrive and at short
    // intervals while none do, so that a cancel is heard while the server is silent;
    // returning false from it abandons the request.
    virtual HttpResponse fetch(const std::string& url,
                               const std::function<bool(long long received)>& progress) = 0;
};

} // namespace zuz
