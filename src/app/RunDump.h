#pragma once

#include <string>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// One line of JSON on the state of the game at the end of a run: the loaded scenes, the active
// game state, the world, the time scale, the balances, the level and the open windows.
std::string DumpRun(engine::Engine& engine, engine::SceneManager& scenes);

}  // namespace app
