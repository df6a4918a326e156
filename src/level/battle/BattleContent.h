#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The enemies, the ship controller, the battle panels and widgets, and the check of the battle
// scenes: each lists enemies and a boss, every enemy has hit points, and no two enemies share a
// saved id.
void RegisterBattleContent(engine::ContentRegistry& registry);

}  // namespace game
