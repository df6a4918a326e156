#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The dump's wardrobe sections: "wardrobe" (the owned items in the wardrobe's order, with their
// progress and boosts), "staffBoosts" (each staff member's boost record) and "clothes" (the item
// shown in each socket of the player's character, by slot).
void DumpWardrobe(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump);

}  // namespace app
