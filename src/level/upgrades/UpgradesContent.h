#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The menu-upgrade records, the upgrade window, its cards and the HUD button's part, with the check
// of the scenes' upgrade lists.
void RegisterUpgradesContent(engine::ContentRegistry& registry);

}  // namespace game
