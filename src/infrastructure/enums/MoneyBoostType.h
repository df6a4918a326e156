#pragma once

#include "engine/data/Enum.h"

namespace game {

// A money boost.
// clang-format off
#define ANVIL_MONEY_BOOST_TYPE(X) \
    X(None, 0) X(Ad_Boosts) X(X2_Profit_Boost) X(X5_Porfit_Boost) X(X2_Profit_Permanent_Boost)
ANVIL_ENUM(MoneyBoostType, ANVIL_MONEY_BOOST_TYPE)
// clang-format on

}  // namespace game
