#include "kit/platform/PendravikRequests.h"

#include <cctype>

namespace kit {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    // 127.0.0.0/8 in dotted form: four numbers, the first 127.
    if (!host.starts_with("127."))
        return false;
    int dots = 0;
    char previous = '.';
    for (char c : host) {
        if (c == '.') {
            if (previous == '.')
                return false;
            ++dots;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
        previous = c;
    }
    return dots == 3 && previous != '.';
}

}  // namespace

std::string PendravikRequests::UrlEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : value) {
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
    const std::string lower = Lower(url);
    if (lower.starts_with("https://"))
        return lower.size() > 8;
    if (!lower.starts_with("http://"))
        return false;
    std::string_view authority = std::string_view(lower).substr(7);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    std::string_view host = authority;
    if (host.starts_with('[')) {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return IsLoopbackHost(host);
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
