#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The league's components and the check of its static data.
void RegisterLeaderboardContent(engine::ContentRegistry& registry);

}  // namespace game
