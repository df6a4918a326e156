#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/DataFolder.h"

namespace engine {
class ResourceStore;
}

namespace game {

// The connectivity check hosts (scheme and host), in probe order, from "Settings/Connectivity";
// ANVILWORKS_CONNECTIVITY_HOSTS, a comma list, replaces them. The paths belong to the probe.
struct ConnectivitySettings {
    static constexpr std::string_view kResourcePath = "Settings/Connectivity";
    static constexpr const char* kHostsVariable = "ANVILWORKS_CONNECTIVITY_HOSTS";

    std::vector<std::string> Hosts;

    template <class V>
    void Visit(V& v) {
        v("Hosts", Hosts);
    }

    // The resource, then the environment over it; a host that is neither HTTPS nor plain HTTP to a
    // loopback host is left out with a warning.
    static ConnectivitySettings Load(engine::ResourceStore& resources,
                                     const engine::EnvironmentLookup& env = engine::ProcessEnvironment);
};

}  // namespace game
