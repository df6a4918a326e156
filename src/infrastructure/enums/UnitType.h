#pragma once

#include "engine/data/Enum.h"

namespace game {

// A unit kind; the key of the unit templates.
// clang-format off
#define ANVIL_UNIT_TYPE(X) \
    X(None, 0) X(Cashier) X(Customer) X(Player) X(Investor) X(Warrior) X(SiegeWarrior) \
    X(BreadWinner) X(Builder)
ANVIL_ENUM(UnitType, ANVIL_UNIT_TYPE)
// clang-format on

}  // namespace game
