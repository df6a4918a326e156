/*
 * Builds the key and IV pair for the key file; each half is overridden on its own, so one variable
 * set alone is paired with the resource's other half.
 */
#include "infrastructure/save/SaveCipherSettings.h"

#include "engine/resources/ResourceStore.h"

namespace game {

SaveCipherSettings SaveCipherSettings::Load(engine::ResourceStore& resources,
                                            const engine::EnvironmentLookup& env) {
    SaveCipherSettings settings;
    resources.LoadRecord(kResourcePath, settings);
    if (auto key = env(kKeyVariable))
        settings.Key = std::move(*key);
    if (auto iv = env(kIVVariable))
        settings.IV = std::move(*iv);
    return settings;
}

}  // namespace game
