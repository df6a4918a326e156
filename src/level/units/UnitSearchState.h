#pragma once

#include "level/units/UnitBaseState.h"

namespace game {

// Deciding where to go: the check runs on entry, and a derived search state switches from there.
// When it finds nothing the unit stays here until something else switches it.
class UnitSearchState : public UnitBaseState {
public:
    using UnitBaseState::UnitBaseState;

    void EnterState() override { CheckSwitchStates(); }
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}
};

}  // namespace game
