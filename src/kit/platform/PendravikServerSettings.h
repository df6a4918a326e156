#pragma once

#include <string>
#include <string_view>

#include "engine/io/DataFolder.h"

namespace engine {
class ResourceStore;
}

namespace kit {

// The studio's hosts and the app's bearer token, from the settings resource; each may be replaced by
// an environment variable. The token is a secret: sent only in the "Authorization" header, over
// HTTPS, and never logged.
struct PendravikServerSettings {
    static constexpr std::string_view kResourcePath = "Settings/Pendravik";
    static constexpr const char* kConfigHostVariable = "ANVILWORKS_PENDRAVIK_CONFIG_HOST";
    static constexpr const char* kInfoHostVariable = "ANVILWORKS_PENDRAVIK_INFO_HOST";
    static constexpr const char* kAppTokenVariable = "ANVILWORKS_PENDRAVIK_APP_TOKEN";

    // Scheme and host, without a trailing "/": "https://configs.example.com".
    std::string ConfigHost;
    std::string InfoHost;
    std::string AppToken;

    template <class V>
    void Visit(V& v) {
        v("ConfigHost", ConfigHost);
        v("InfoHost", InfoHost);
        v("AppToken", AppToken);
    }

    // The resource, then the environment over it.
    static PendravikServerSettings Load(engine::ResourceStore& resources,
                                        const engine::EnvironmentLookup& env = engine::ProcessEnvironment);
};

}  // namespace kit
