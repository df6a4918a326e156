/*
 * Loads the backend's address from the record, lets the environment replace it, and then applies
 * the URL rule to whichever won.
 */
#include "online/backend/BackendSettings.h"

#include "engine/core/Console.h"
#include "engine/net/UrlRules.h"
#include "engine/resources/ResourceStore.h"

namespace game {

BackendSettings BackendSettings::Load(engine::ResourceStore& resources, const engine::EnvironmentLookup& env) {
    BackendSettings settings;
    resources.LoadRecord(kResourcePath, settings);
    // A variable that is present but empty also replaces the record, which selects the embedded
    // backend.
    if (std::optional<std::string> url = env(kUrlVariable))
        settings.Url = *url;
    if (!settings.Url.empty() && !engine::IsHttpsOrLoopbackUrl(settings.Url)) {
        engine::Console::LogWarning("Backend: " + settings.Url +
                                    " is not used: HTTPS only, or plain HTTP to this machine");
        // Clearing the address falls back to the embedded backend instead of failing.
        settings.Url.clear();
    }
    return settings;
}

}  // namespace game
