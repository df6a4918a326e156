#pragma once

#include "level/units/UnitIdleState.h"

namespace game {

class CashierStateMachine;

// Waiting for work; each poll prefers the member's own order, then a waiting order, then an
// accepted item.
class CashierIdleState : public UnitIdleState {
public:
    CashierIdleState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void CheckSwitchStates() override;

private:
    CashierStateMachine& _stateMachine;
};

}  // namespace game
