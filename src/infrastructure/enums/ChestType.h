#pragma once

#include "engine/data/Enum.h"

namespace game {

// A reward chest.
#define ANVIL_CHEST_TYPE(X) \
    X(Small_Box, 0) X(Big_Box) X(Event_Box) X(Middle_Box)
ANVIL_ENUM(ChestType, ANVIL_CHEST_TYPE)

}  // namespace game
