#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// "warriors" (each live warrior: name, kind, state, damage, enemy, target, index among the equipped
// warriors, speed), "targets" (each of the battle's warrior targets: name, kind, type, completed, in
// progress) and "transformation" (level, maximum level, value, maximum value, progress; null without
// one); and the run's battle counts added to "battle" when the level has one.
void DumpWarriors(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump);

}  // namespace app
