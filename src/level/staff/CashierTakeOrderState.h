#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "level/units/UnitBaseState.h"

namespace game {

class CashierStateMachine;
class OrderPoint;

// Talking with the customer at the counter, then the order's items join the accepted ones.
class CashierTakeOrderState : public UnitBaseState {
public:
    static constexpr float kDefaultTalkValue = 0.5f;

    CashierTakeOrderState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}

    // 1 / the Quick_Talk value; the value reads as 0.5 when not owned or not above 0.
    float TalkTime() const;

private:
    engine::Routine Talk(float seconds, engine::Handle<OrderPoint> point);

    CashierStateMachine& _stateMachine;
};

}  // namespace game
