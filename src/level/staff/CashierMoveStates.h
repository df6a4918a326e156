#pragma once

#include "level/units/UnitMoveToTargetState.h"

namespace game {

class CashierStateMachine;

// To a counter: takes its order when the member carries none, else delivers the carried item.
class CashierMoveToOrderPointState : public UnitMoveToTargetState {
public:
    CashierMoveToOrderPointState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void EnterState() override;

protected:
    void NextState() override;

private:
    CashierStateMachine& _cashierStateMachine;
};

// To a production slot, where the member produces.
class CashierMoveToCreationPointState : public UnitMoveToTargetState {
public:
    CashierMoveToCreationPointState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void EnterState() override;

protected:
    void NextState() override;

private:
    CashierStateMachine& _cashierStateMachine;
};

}  // namespace game
