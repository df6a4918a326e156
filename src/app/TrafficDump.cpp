/*
 * Lists the traffic spawners and the spectator crowds as JSON arrays, with one entry for each
 * component the engine finds. When there are none, the result is an empty array, not null. Both
 * functions only read the components.
 */
#include "app/TrafficDump.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/traffic/Spectators.h"
#include "level/traffic/Traffic.h"

namespace app {

nlohmann::json DumpTraffic(engine::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    // The nested braces are pairs that start with a string, which nlohmann::json turns into an
    // object with those keys.
    for (const game::Traffic* traffic : engine.FindObjectsOfType<game::Traffic>())
        out.push_back({{"name", traffic->GetGameObject().Name()},
                       {"kind", std::string(traffic->Kind())},
                       {"live", traffic->Live()},
                       {"spawned", traffic->Spawned()}});
    return out;
}

nlohmann::json DumpSpectators(engine::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    for (const game::Spectators* crowd : engine.FindObjectsOfType<game::Spectators>()) {
        nlohmann::json offsets = nlohmann::json::array();
        for (const auto& animator : crowd->Animators()) {
            // An animator handle can be empty and is then skipped, so "offsets" may be shorter
            // than Animators(), and a position in it need not match the position there.
            if (const engine::Animator* a = animator.Get())
                offsets.push_back(a->GetFloat(game::Spectators::OFFSET));
        }
        out.push_back({{"name", crowd->GetGameObject().Name()}, {"offsets", std::move(offsets)}});
    }
    return out;
}

}  // namespace app
