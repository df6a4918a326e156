/*
 * Builds what the studio's requests have in common: encoded query values, the check that an
 * address may carry the token, and the request with its authorization header. The check is
 * separate from the building, so callers must make it first.
 */
#include "kit/platform/PendravikRequests.h"

#include <cctype>

#include "engine/net/UrlRules.h"

namespace kit {

std::string PendravikRequests::UrlEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : value) {
        // A negative char would be undefined for isalnum and a bad index into the hex digits. As
        // unsigned, byte 0xC3 becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool PendravikRequests::MayCarryToken(std::string_view url) {
    return engine::IsHttpsOrLoopbackUrl(url);
}

engine::HttpRequest PendravikRequests::Authorized(std::string url, std::string_view token,
                                                  double timeoutSeconds) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.headers.emplace_back("Authorization", "Bearer " + std::string(token));
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

}  // namespace kit
