#pragma once

#include <string>
#include <string_view>

#include "engine/io/DataFolder.h"

namespace engine {
class ResourceStore;
}

namespace game {

// The build's own key and IV that encrypt the per-install key file: Base64 of 16 bytes each.
// Read from the settings resource; each may be replaced by an environment variable. Never logged.
struct SaveCipherSettings {
    static constexpr std::string_view kResourcePath = "Settings/SaveCipher";
    static constexpr const char* kKeyVariable = "ANVILWORKS_SAVE_CIPHER_KEY";
    static constexpr const char* kIVVariable = "ANVILWORKS_SAVE_CIPHER_IV";

    std::string Key;
    std::string IV;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("IV", IV);
    }

    // The resource, then the environment over it. A missing resource leaves the values empty,
    // which the cipher reports as unusable.
    static SaveCipherSettings Load(engine::ResourceStore& resources,
                                   const engine::EnvironmentLookup& env = engine::ProcessEnvironment);
};

}  // namespace game
