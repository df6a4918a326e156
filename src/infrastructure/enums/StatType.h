#pragma once

#include "engine/data/Enum.h"

namespace game {

// An arena stat.
// clang-format off
#define ANVIL_STAT_TYPE(X) \
    X(Health, 0) X(Damage) X(Dexterity)
ANVIL_ENUM(StatType, ANVIL_STAT_TYPE)
// clang-format on

}  // namespace game
