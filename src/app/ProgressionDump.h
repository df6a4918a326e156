#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The dump's progression sections: "tutorial" (the switch and the steps done), "subTasks" (the
// level's sub-tasks and the current one's position), "chests" (the saved chest queue) and
// "renovation" (the level's requirements and whether it can be renovated; null without a record).
void DumpProgression(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump);

}  // namespace app
