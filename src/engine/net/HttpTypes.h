#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  // GET, HEAD, or POST, PUT and PATCH with the body
    std::string url;
    HttpHeaders headers;
    double timeoutSeconds = 0;  // 0: no time-out of its own
    std::string body = {};
};

// How a request failed, as the game tells them apart.
enum class HttpFailure {
    None,
    Connection,      // no answer: refused, unreachable, timed out, TLS
    Protocol,        // an answer with an error status (400 and up)
    DataProcessing,  // an answer that could not be taken in
};

struct HttpResponse {
    bool done = false;
    long status = 0;
    size_t bytesReceived = 0;
    std::string body = {};
    HttpHeaders headers;
    std::string error;
    HttpFailure failure = HttpFailure::None;

    bool Succeeded() const { return done && failure == HttpFailure::None; }
};

}  // namespace engine
