#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The renovation records, the renovate window, its requirement lines, the HUD button's parts and
// the opening popup, with the check of the scenes' renovation references.
void RegisterRenovationContent(engine::ContentRegistry& registry);

}  // namespace game
