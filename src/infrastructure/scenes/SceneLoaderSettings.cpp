/*
 * Reads the scene loader's settings and makes sure that the timeout handed out is finite and above
 * zero.
 */
#include "infrastructure/scenes/SceneLoaderSettings.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"

namespace game {

SceneLoaderSettings SceneLoaderSettings::Load(engine::ResourceStore& resources) {
    SceneLoaderSettings settings;
    // Drops anything a failed read may have left half filled.
    if (!resources.LoadRecord(kResourcePath, settings))
        settings = {};
    // The finite test is needed as well: NaN is not <= 0, and an infinite timeout would never run
    // out.
    if (!std::isfinite(settings.GateTimeoutSeconds) || settings.GateTimeoutSeconds <= 0) {
        engine::Console::LogWarning(
            fmt::format("SceneLoader: GateTimeoutSeconds {} is not a positive number; using {}",
                        settings.GateTimeoutSeconds, kDefaultGateTimeoutSeconds));
        settings.GateTimeoutSeconds = kDefaultGateTimeoutSeconds;
    }
    return settings;
}

}  // namespace game
