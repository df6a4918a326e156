#pragma once

#include "engine/data/Enum.h"

namespace game {

// The rarity of wardrobe items, arena equipment and rewards.
#define ANVIL_RARITY_TYPE(X) \
    X(Common, 0) X(Rare) X(Epic) X(Legendary) X(Ultimate)
ANVIL_ENUM(RarityType, ANVIL_RARITY_TYPE)

}  // namespace game
