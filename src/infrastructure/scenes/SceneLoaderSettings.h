#pragma once

#include <string_view>

namespace engine {
class ResourceStore;
}

namespace game {

struct SceneLoaderSettings {
    static constexpr std::string_view kResourcePath = "Settings/SceneLoader";
    static constexpr float kDefaultGateTimeoutSeconds = 10;

    // How long a load waits for a kit or SDK that does not report before it goes on anyway.
    float GateTimeoutSeconds = kDefaultGateTimeoutSeconds;

    template <class V>
    void Visit(V& v) {
        v("GateTimeoutSeconds", GateTimeoutSeconds);
    }

    // A missing file or a time-out that is not a positive number gives the default.
    static SceneLoaderSettings Load(engine::ResourceStore& resources);
};

}  // namespace game
