#pragma once

#include "engine/data/Enum.h"

namespace game {

// A currency or reward kind.
// clang-format off
#define ANVIL_CURRENCY_TYPE(X) \
    X(Gold, 0) X(Crystal) X(Small_Box) X(Big_Box) X(Event_Box) X(Event_Gold) X(Ingot) X(Middle_Box) \
    X(Shield)
ANVIL_ENUM(CurrencyType, ANVIL_CURRENCY_TYPE)
// clang-format on

}  // namespace game
