#pragma once

namespace engine {
struct ContentRegistry;
}

namespace game {

// The daily reward record, its window's components and the check that the cycle can be shown.
void RegisterDailyRewardContent(engine::ContentRegistry& registry);

}  // namespace game
