#pragma once

#include "engine/data/Enum.h"

namespace game {

// The world the player is in.
// clang-format off
#define ANVIL_WORLD_STATE(X) \
    X(Core, 0) X(Meta) X(Event)
ANVIL_ENUM(WorldState, ANVIL_WORLD_STATE)
// clang-format on

}  // namespace game
