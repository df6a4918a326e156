#pragma once

namespace engine {
struct ContentRegistry;
}

namespace game {

// The comic overlay and its page and picture components.
void RegisterComicContent(engine::ContentRegistry& registry);

}  // namespace game
