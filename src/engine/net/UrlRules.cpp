/*
 * Decides whether a URL is https, or plain http to the local machine. IsHttpsOrLoopbackUrl
 * lower-cases the URL, cuts out the host and passes it to IsLoopbackHost, which compares text and
 * looks up no names.
 */
#include "engine/net/UrlRules.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    // 127.0.0.0/8 in dotted form: four numbers, the first 127.
    if (!host.starts_with("127."))
        return false;
    int dots = 0;
    // Starting as '.' and checked at each dot, this catches empty parts: "127..0.1" fails in the
    // loop, "127.0.0." at the end.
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

bool IsHttpsOrLoopbackUrl(std::string_view url) {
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
        // "[::1]:8080" gives "[::1]". Without a ']' npos + 1 wraps to 0, and the empty host is
        // refused.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return IsLoopbackHost(host);
}

}  // namespace engine
