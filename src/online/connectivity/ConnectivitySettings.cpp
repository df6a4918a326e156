/*
 * Builds the list of check hosts from the record or from a comma-separated variable. Both sources
 * pass through the same trimming and URL rule before the list is returned.
 */
#include "online/connectivity/ConnectivitySettings.h"

#include "engine/core/Console.h"
#include "engine/net/UrlRules.h"
#include "engine/resources/ResourceStore.h"

namespace game {

namespace {

// Spaces and tabs go first, then all trailing slashes: " host// " becomes "host". Blank text gives
// an empty string.
std::string Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    std::string out(text.substr(start, text.find_last_not_of(" \t") - start + 1));
    while (!out.empty() && out.back() == '/')
        out.pop_back();
    return out;
}

}  // namespace

ConnectivitySettings ConnectivitySettings::Load(engine::ResourceStore& resources,
                                                const engine::EnvironmentLookup& env) {
    ConnectivitySettings settings;
    resources.LoadRecord(kResourcePath, settings);
    if (std::optional<std::string> list = env(kHostsVariable)) {
        // The variable replaces the record's hosts and does not add to them; a blank one leaves
        // the list empty.
        settings.Hosts.clear();
        size_t start = 0;
        // Without a further comma the piece runs to the end of the text, and start then passes the
        // size and ends the loop. Empty pieces are dropped, so "a,,b," gives a and b.
        while (start <= list->size()) {
            const size_t comma = std::min(list->find(',', start), list->size());
            if (std::string host = Trimmed(std::string_view(*list).substr(start, comma - start)); !host.empty())
                settings.Hosts.push_back(std::move(host));
            start = comma + 1;
        }
    }
    // Rejected hosts leave no gap, so the result keeps its order but may be shorter than the list
    // that was loaded.
    std::vector<std::string> kept;
    for (std::string& host : settings.Hosts) {
        host = Trimmed(host);
        if (engine::IsHttpsOrLoopbackUrl(host))
            kept.push_back(std::move(host));
        else
            engine::Console::LogWarning("Connectivity: the check host " + host +
                                        " is left out: HTTPS only, or plain HTTP to this machine");
    }
    settings.Hosts = std::move(kept);
    return settings;
}

}  // namespace game
