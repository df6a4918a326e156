#pragma once

#include "engine/data/Enum.h"

namespace game {

// A timed event world.
// clang-format off
#define ANVIL_GAME_EVENT_TYPE(X) \
    X(None, 0) X(Battle) X(Castle) X(Bay) X(Pet)
ANVIL_ENUM(GameEventType, ANVIL_GAME_EVENT_TYPE)
// clang-format on

}  // namespace game
