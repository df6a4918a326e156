#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The siege weapons, projectiles, transformation targets, the monster and its pets, the bar with
// icons; and the check of the transformation levels: thresholds (at least one, each above 0), one
// form per level plus the completed one (each with a Monster on the monster), a bread clip per level.
void RegisterSiegeContent(engine::ContentRegistry& registry);

}  // namespace game
