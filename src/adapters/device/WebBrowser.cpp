/*
 * Decides which addresses count as web pages and records the accepted ones in place of a browser.
 * OpenUrl asks IsWebAddress first, so what it refuses never reaches the list.
 */
#include "adapters/device/WebBrowser.h"

#include "engine/core/Console.h"

namespace adapters {

namespace {

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWithIgnoreCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithIgnoreCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    for (const char c : url) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and be refused as
        // control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    // A host must follow, before any path, query or fragment; user info is refused.
    const std::string_view after = url.substr(rest);
    // With no delimiter the authority is the whole rest. "host:80/@a" passes, since its '@' lies
    // in the path, while ":80" has no host.
    const size_t end = after.find_first_of("/?#");
    const std::string_view authority = after.substr(0, end);
    return !authority.empty() && authority.find('@') == std::string_view::npos && authority[0] != ':';
}

bool LocalWebBrowser::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        engine::Console::LogWarning("Refused to open a web page: not an http or https address");
        return false;
    }
    engine::Console::Log("Opening web page " + std::string(url));
    opened_.emplace_back(url);
    return true;
}

}  // namespace adapters
