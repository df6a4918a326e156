#pragma once

namespace engine {
struct ContentRegistry;
}

namespace game {

// The checks of the online records: the profile's static data and the connectivity hosts.
void RegisterOnlineContent(engine::ContentRegistry& registry);

}  // namespace game
