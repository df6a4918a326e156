#pragma once

#include "engine/data/Enum.h"

namespace game {

// A wear slot.
// clang-format off
#define ANVIL_ITEM_CONTAINER(X) \
    X(None, 0) X(Head) X(Body) X(Hand)
ANVIL_ENUM(ItemContainer, ANVIL_ITEM_CONTAINER)
// clang-format on

}  // namespace game
