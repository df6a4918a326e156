/*
 * Loads the input settings record and replaces unusable values with defaults, so callers get a tap
 * distance that is finite and not negative.
 */
#include "infrastructure/input/InputSettings.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"

namespace game {

InputSettings InputSettings::Load(engine::ResourceStore& resources) {
    InputSettings settings;
    // Drops anything a failed load may have written into the record.
    if (!resources.LoadRecord(kResourcePath, settings))
        settings = {};
    // NaN is not less than zero, so the finite check has to catch it.
    if (!std::isfinite(settings.TapMaxMovePixels) || settings.TapMaxMovePixels < 0) {
        engine::Console::LogWarning(
            fmt::format("Input: TapMaxMovePixels {} is not a distance of zero or more; using {}",
                        settings.TapMaxMovePixels, kDefaultTapMaxMovePixels));
        settings.TapMaxMovePixels = kDefaultTapMaxMovePixels;
    }
    return settings;
}

}  // namespace game
