#pragma once

#include "engine/data/Enum.h"

namespace game {

// An ability of the arena hero.
#define ANVIL_ABILITY_TYPE(X) \
    X(Fireball, 0) X(Healing) X(ElectricShock)
ANVIL_ENUM(AbilityType, ANVIL_ABILITY_TYPE)

}  // namespace game
