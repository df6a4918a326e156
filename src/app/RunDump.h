#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// One line of JSON on the state of the game at the end of a run: the loaded scenes, the active
// game state, the world, the time scale, the balances, the level, the open windows, the visible
// buttons that can be pressed (path and text), the world objects that take taps (name and kind),
// the built workshops (type and level), the customers served since the start, and in a battle level
// its enemies and battle state (BattleDump.h).
std::string DumpRun(engine::Engine& engine, engine::SceneManager& scenes);
// Its list of buttons: [{"path": "Canvas/Card/Buy", "text": "Buy"}, ...].
nlohmann::json DumpButtons(engine::Engine& engine);

}  // namespace app
