#pragma once

#include "engine/data/Enum.h"

namespace game {

// The kind of a level scene.
#define ANVIL_GAME_TYPE(X) \
    X(Main, 0) X(Battle)
ANVIL_ENUM(GameType, ANVIL_GAME_TYPE)

}  // namespace game
