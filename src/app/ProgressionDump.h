#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The dump's progression sections: "tutorial" (the switch and the steps done), "subTasks" (the
// level's sub-tasks and the current one's position), "chests" (the saved chest queue) and
// "renovation" (the level's requirements and whether it can be renovated; null without a record),
// "dailyRewards" (the saved end of day and day states, the seconds to midnight or null), "comic"
// (whether the comic overlay shows, and the comic shown last or null) and "event" (the running
// event or null, the event level, the opened events, the saved end or null, the seconds left or
// null, and the running event's tasks of every level with their saved progress).
void DumpProgression(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump);

}  // namespace app
