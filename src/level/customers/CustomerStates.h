#pragma once

#include "engine/core/Event.h"
#include "infrastructure/enums/WorkshopType.h"
#include "level/units/UnitIdleState.h"
#include "level/units/UnitMoveToTargetState.h"
#include "level/units/UnitSearchState.h"

namespace game {

class CustomerStateMachine;

// Waiting at the counter for the items; a customer without a counter searches again at each poll.
class CustomerIdleState : public UnitIdleState {
public:
    CustomerIdleState(CustomerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void ExitState() override;
    void CheckSwitchStates() override;

protected:
    // The last item came: the bubble closes, the next customer comes in and this one leaves.
    virtual void OnAllOrdersCompleted(int remaining, WorkshopType product);

    CustomerStateMachine& _stateMachine;

private:
    engine::SubscriptionBag _subscriptions;
};

// Takes the counter freed last.
class CustomerSearchState : public UnitSearchState {
public:
    CustomerSearchState(CustomerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void CheckSwitchStates() override;

private:
    CustomerStateMachine& _stateMachine;
};

// Heads for the scene's exit; without one the customer stays.
class CustomerSearchExitState : public UnitSearchState {
public:
    CustomerSearchExitState(CustomerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void CheckSwitchStates() override;

private:
    CustomerStateMachine& _stateMachine;
};

// At a counter the order is placed; at the exit the customer is removed.
class CustomerMoveToTargetState : public UnitMoveToTargetState {
public:
    CustomerMoveToTargetState(CustomerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

protected:
    void NextState() override;

private:
    CustomerStateMachine& _customerStateMachine;
};

}  // namespace game
