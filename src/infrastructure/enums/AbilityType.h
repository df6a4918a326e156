#pragma once

#include "engine/data/Enum.h"

namespace game {

// An ability of the arena hero.
// clang-format off
#define ANVIL_ABILITY_TYPE(X) \
    X(Fireball, 0) X(Healing) X(ElectricShock)
ANVIL_ENUM(AbilityType, ANVIL_ABILITY_TYPE)
// clang-format on

}  // namespace game
