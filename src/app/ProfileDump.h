#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

// "inputs": the visible input fields; "profileWidget": the HUD's name as shown, or null.
void DumpProfileScreens(nlohmann::json& dump, engine::Engine& engine);

}  // namespace app
