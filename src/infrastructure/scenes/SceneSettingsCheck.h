#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"
#include "engine/resources/ContentRegistry.h"

namespace game {

// For content checks: every scene's SceneInstaller settings that hold the member, with the scene's
// file, the member's place in it ("installers[0].settings.upgrades") and the whole scene.
void ForEachSceneSetting(
    engine::ContentCheckContext& c, std::string_view member,
    const std::function<void(const std::string& file, const std::string& where, const engine::Json& settings,
                             const engine::Json& scene)>& visit);

}  // namespace game
