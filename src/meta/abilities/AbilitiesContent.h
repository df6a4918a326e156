#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The hero's abilities, their effects and the fight's ability buttons.
void RegisterAbilitiesContent(engine::ContentRegistry& registry);

}  // namespace game
