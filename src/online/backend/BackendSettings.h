#pragma once

#include <string>
#include <string_view>

#include "engine/io/DataFolder.h"

namespace engine {
class ResourceStore;
}

namespace game {

// The shared backend's server from "Settings/Backend"; ANVILWORKS_BACKEND_URL replaces it. Empty:
// the embedded backend of this install.
struct BackendSettings {
    static constexpr std::string_view kResourcePath = "Settings/Backend";
    static constexpr const char* kUrlVariable = "ANVILWORKS_BACKEND_URL";

    std::string Url;

    template <class V>
    void Visit(V& v) {
        v("Url", Url);
    }

    // A server that is neither HTTPS nor plain HTTP to this machine is not used, with a warning.
    static BackendSettings Load(engine::ResourceStore& resources,
                                const engine::EnvironmentLookup& env = engine::ProcessEnvironment);
};

}  // namespace game
