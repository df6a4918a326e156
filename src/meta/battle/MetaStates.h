#pragma once

#include "engine/data/Enum.h"

namespace game {

// One step of the arena cycle; its number is also the index into the arena points.
// clang-format off
#define ANVIL_META_STATES(X) X(Start, 0) X(Battle) X(Chest) X(End)
ANVIL_ENUM(MetaStates, ANVIL_META_STATES)
// clang-format on

}  // namespace game
