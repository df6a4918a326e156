#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The dump's sections on the level's income: the menu upgrades ("upgrades", "upgradeData"), the
// staff and customers in the scene, the owned skills, the running money boosts, the wallet's
// multiplier and the ad boost's progress.
void DumpIncome(nlohmann::json& dump, engine::Engine& engine, engine::SceneManager& scenes);

}  // namespace app
