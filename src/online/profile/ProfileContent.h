#pragma once

namespace engine {
struct ContentRegistry;
}

namespace game {

// The profile's HUD widget and windows.
void RegisterProfileContent(engine::ContentRegistry& registry);

}  // namespace game
