#pragma once

namespace engine {
struct ContentRegistry;
}

namespace game {

// The event records, the event screens' components and the check that every event level that
// can be reached has its task list.
void RegisterEventContent(engine::ContentRegistry& registry);

}  // namespace game
