#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
};

struct HttpResponse {
    /// A reply came, with a status from 200 to 299.
    bool succeeded = false;
    int status = 0;
    std::string body;
};

/// Starts a GET and returns. The answer comes exactly once, in a later frame, also for an empty or bad address.
void httpGet(const HttpRequest& request, std::function<void(const HttpResponse&)> onAnswer);

}  // namespace engine
