/*
 * Reads the settings record that configures the local ad SDKs.
 */
#include "adapters/ads/LocalAdsSettings.h"

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"

namespace adapters {

LocalAdsSettings LocalAdsSettings::Load(engine::ResourceStore& resources) {
    LocalAdsSettings settings;
    if (!resources.LoadRecord(kResourcePath, settings)) {
        engine::Console::LogWarning("LocalAds: Settings/LocalAds.json is missing or unreadable; using the defaults");
        // Discards anything a failed read may have filled in, leaving no mix.
        settings = {};
    }
    return settings;
}

}  // namespace adapters
