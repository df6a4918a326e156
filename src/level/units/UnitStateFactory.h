#pragma once

#include "level/units/UnitBaseStateFactory.h"

namespace game {

class UnitStateMachine;

// The root table of the level's units: idle, search and walk under their own keys.
class UnitStateFactory : public UnitBaseStateFactory {
public:
    explicit UnitStateFactory(UnitStateMachine& stateMachine);
};

}  // namespace game
