#pragma once

#include "engine/data/Enum.h"

namespace game {

// A staff boost; only Instantly and Perfect are ever recorded as fired.
// clang-format off
#define ANVIL_BOOST_TYPE(X) \
    X(None, 0) X(AllProfit) X(Walk) X(FoodMade) X(Instantly) X(Perfect)
ANVIL_ENUM(BoostType, ANVIL_BOOST_TYPE)
// clang-format on

}  // namespace game
