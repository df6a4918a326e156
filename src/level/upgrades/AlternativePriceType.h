#pragma once

#include "engine/data/Enum.h"

namespace game {

// How the upgrade-now card sells a menu upgrade: not at all, for a rewarded ad or for crystals.
// clang-format off
#define ANVIL_ALTERNATIVE_PRICE_TYPE(X) \
    X(None, 0) X(Video) X(Crystal)
ANVIL_ENUM(AlternativePriceType, ANVIL_ALTERNATIVE_PRICE_TYPE)
// clang-format on

}  // namespace game
