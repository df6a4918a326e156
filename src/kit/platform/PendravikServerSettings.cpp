/*
 * Loads the hosts and the token from the settings resource, lets environment variables replace
 * them one by one, and then tidies the hosts.
 */
#include "kit/platform/PendravikServerSettings.h"

#include "engine/resources/ResourceStore.h"

namespace kit {

namespace {

// Removes every trailing slash, because callers append paths that begin with one: "host//" becomes
// "host", and then "host/info".
std::string WithoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

}  // namespace

PendravikServerSettings PendravikServerSettings::Load(engine::ResourceStore& resources,
                                                      const engine::EnvironmentLookup& env) {
    PendravikServerSettings settings;
    resources.LoadRecord(kResourcePath, settings);
    if (auto host = env(kConfigHostVariable))
        settings.ConfigHost = std::move(*host);
    if (auto host = env(kInfoHostVariable))
        settings.InfoHost = std::move(*host);
    if (auto token = env(kAppTokenVariable))
        settings.AppToken = std::move(*token);
    // Done after the overrides, so hosts from either source end up in the same form.
    settings.ConfigHost = WithoutTrailingSlash(std::move(settings.ConfigHost));
    settings.InfoHost = WithoutTrailingSlash(std::move(settings.InfoHost));
    return settings;
}

}  // namespace kit
