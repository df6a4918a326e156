#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The investor's record, unit, offer window and HUD button.
void RegisterInvestorContent(engine::ContentRegistry& registry);

}  // namespace game
