#pragma once

#include "engine/data/Enum.h"

namespace game {

// A level within a location or an event world; there is no member 0.
// clang-format off
#define ANVIL_LEVEL_TYPE(X) \
    X(Location_1, 1) X(Location_2) X(Location_3) X(Location_4) X(Location_5) X(Location_6) \
    X(Location_7)
ANVIL_ENUM(LevelType, ANVIL_LEVEL_TYPE)
// clang-format on

}  // namespace game
