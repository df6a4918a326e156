#pragma once

#include "engine/data/Enum.h"

namespace game {

// A currency or reward kind.
#define ANVIL_CURRENCY_TYPE(X) \
    X(Gold, 0) X(Crystal) X(Small_Box) X(Big_Box) X(Event_Box) X(Event_Gold) X(Ingot) X(Middle_Box) \
    X(Shield)
ANVIL_ENUM(CurrencyType, ANVIL_CURRENCY_TYPE)

}  // namespace game
