#pragma once

#include <string>
#include <string_view>

#include "engine/net/HttpTypes.h"

namespace kit {

// The studio's requests carry the app's bearer token.
struct PendravikRequests {
    // Percent-encodes all but the unreserved characters, for a query value.
    static std::string UrlEncode(std::string_view value);
    // HTTPS, or plain HTTP to a loopback host; anything else would show the token on the way.
    static bool MayCarryToken(std::string_view url);
    // A GET with the header "Authorization" = "Bearer " + token.
    static engine::HttpRequest Authorized(std::string url, std::string_view token, double timeoutSeconds);
};

}  // namespace kit
