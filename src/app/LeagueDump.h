#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// "league": the saved league record as the backend owner keeps it, with the scene's league service
// (whether it acts, the rank, the week's time left, the HUD button's countdown) and the top list.
void DumpLeague(nlohmann::json& dump, engine::Engine& engine, engine::SceneManager& scenes);

}  // namespace app
