#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

// Each traffic spawner of the scenes: "name", "kind", "live" (on its route now), "spawned" (since
// the start).
nlohmann::json DumpTraffic(engine::Engine& engine);
// Each spectator crowd: "name" and the "offsets" of its animators.
nlohmann::json DumpSpectators(engine::Engine& engine);

}  // namespace app
