#pragma once

#include "engine/data/Enum.h"

namespace game {

// The rarity of wardrobe items, arena equipment and rewards.
// clang-format off
#define ANVIL_RARITY_TYPE(X) \
    X(Common, 0) X(Rare) X(Epic) X(Legendary) X(Ultimate)
ANVIL_ENUM(RarityType, ANVIL_RARITY_TYPE)
// clang-format on

}  // namespace game
