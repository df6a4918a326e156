#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

// "leaguePanel": the open league window's tab, day, task rows, own row and ranking rows, or null;
// "playerInfo": the open window of another player (its name and all-profit text), or null.
void DumpLeagueScreens(nlohmann::json& dump, engine::Engine& engine);

}  // namespace app
