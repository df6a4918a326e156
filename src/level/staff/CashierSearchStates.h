#pragma once

#include "level/units/UnitSearchState.h"

namespace game {

class CashierStateMachine;
class CreationPoint;

// With a finished product: back to its order's counter to deliver.
class CashierSearchState : public UnitSearchState {
public:
    CashierSearchState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void CheckSwitchStates() override;

protected:
    CashierStateMachine& _stateMachine;
};

// Takes the newest waiting order's counter; the order itself stays at the counter.
class CashierSearchWaitOrderState : public CashierSearchState {
public:
    using CashierSearchState::CashierSearchState;
    void CheckSwitchStates() override;
};

// Choosing a free production slot.
class CashierSearchCreationPointState : public UnitSearchState {
public:
    CashierSearchCreationPointState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

protected:
    // Takes the slot off the free list and walks there.
    void GoToCreationPoint(CreationPoint& point);

    CashierStateMachine& _stateMachine;
};

// For the next step of the member's own order; without a free slot the member keeps it and idles.
class CashierSearchCreationPointWithOrderState : public CashierSearchCreationPointState {
public:
    using CashierSearchCreationPointState::CashierSearchCreationPointState;
    void CheckSwitchStates() override;
};

// For the oldest accepted item some free slot can make; that item becomes the member's order.
class CashierSearchCreationPointWithoutOrderState : public CashierSearchCreationPointState {
public:
    using CashierSearchCreationPointState::CashierSearchCreationPointState;
    void CheckSwitchStates() override;
};

}  // namespace game
