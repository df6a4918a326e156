#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class SceneManager;
}

namespace app {

// "online": {"state", "userId", "internet"} of the backend owner and the connectivity watch, and
// "profile": {"id", "name", "iconNum"} of the current profile, else of the saved one.
void DumpOnline(nlohmann::json& dump, engine::SceneManager& scenes);

}  // namespace app
