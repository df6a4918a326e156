#pragma once

#include "engine/data/Enum.h"

namespace game {

// The kind of a level scene.
// clang-format off
#define ANVIL_GAME_TYPE(X) \
    X(Main, 0) X(Battle)
ANVIL_ENUM(GameType, ANVIL_GAME_TYPE)
// clang-format on

}  // namespace game
