#pragma once

#include "level/units/UnitStateFactory.h"

namespace game {

class CashierStateMachine;

// The staff's table over the level units' one.
class CashierStateFactory : public UnitStateFactory {
public:
    explicit CashierStateFactory(CashierStateMachine& stateMachine);
};

}  // namespace game
