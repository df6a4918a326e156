#pragma once

#include "engine/core/Event.h"
#include "level/units/UnitBaseState.h"

namespace game {

class CashierStateMachine;
class DataWorkshop;

// Producing one step of the member's order at its slot.
class CashierCreateOrderState : public UnitBaseState {
public:
    CashierCreateOrderState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override;
    void CheckSwitchStates() override {}

private:
    void OnCreated(const DataWorkshop& record);

    CashierStateMachine& _stateMachine;
    engine::Subscription _created;
};

}  // namespace game
