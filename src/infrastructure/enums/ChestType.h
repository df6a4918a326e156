#pragma once

#include "engine/data/Enum.h"

namespace game {

// A reward chest.
// clang-format off
#define ANVIL_CHEST_TYPE(X) \
    X(Small_Box, 0) X(Big_Box) X(Event_Box) X(Middle_Box)
ANVIL_ENUM(ChestType, ANVIL_CHEST_TYPE)
// clang-format on

}  // namespace game
