#pragma once

#include "level/units/UnitStateFactory.h"

namespace game {

class CustomerStateMachine;

// The customers' table over the level units' one.
class CustomerStateFactory : public UnitStateFactory {
public:
    explicit CustomerStateFactory(CustomerStateMachine& stateMachine);
};

}  // namespace game
