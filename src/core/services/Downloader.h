#pragma once

#include <functional>
#include <string>

namespace zuz {

// What an HTTP request brought back.
struct HttpResponse {
    bool completed = false; // the whole body arrived
    int status = 0;         // the HTTP status code, 0 when no answer came
    std::string body;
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
