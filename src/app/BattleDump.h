#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The battle level's enemies in the order of its battle record: name, saved id, class, saved and
// maximum hit points, whether active, a boss, in fight. [] outside a battle level.
nlohmann::json DumpEnemies(engine::Engine& engine, engine::SceneManager& scenes);
// The battle's state: boss dead, camera in the battle area, the enemy-health progress and the kills
// of the world. Null outside a battle level.
nlohmann::json DumpBattle(engine::Engine& engine, engine::SceneManager& scenes);

}  // namespace app
