/*
 * Runs the talk at a counter: entering the state starts a timer and a routine of the same length,
 * and the routine then takes the order and sends the member back to idle.
 */
#include "level/staff/CashierTakeOrderState.h"

#include "level/orders/OrderPoint.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierStateMachine.h"
#include "level/staff/SavedSkillValues.h"

namespace game {

CashierTakeOrderState::CashierTakeOrderState(CashierStateMachine& stateMachine,
                                             UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

float CashierTakeOrderState::TalkTime() const {
    const Cashier* cashier = _stateMachine.GetCashier();
    const ISkillValues* skills = cashier ? cashier->Skills() : nullptr;
    // A faster talker has a higher value: 2 gives 0.5 seconds, while a missing skill reads as 0.5
    // and gives 2 seconds. The positive fallback also rules out a division by zero.
    return 1.0f / SavedSkillValues::PositiveOr(skills, SkillType::Quick_Talk, kDefaultTalkValue);
}

void CashierTakeOrderState::EnterState() {
    auto* point = dynamic_cast<OrderPoint*>(_stateMachine.CurrentPoint.Get());
    if (!point)
        return;
    const float seconds = TalkTime();
    if (game::TimerInfo* timer = _stateMachine.TimerInfo())
        timer->CreateTimer(seconds);
    _stateMachine.StartRoutine(Talk(seconds, engine::Handle<OrderPoint>(point)));
}

engine::Routine CashierTakeOrderState::Talk(float seconds, engine::Handle<OrderPoint> point) {
    co_await engine::WaitSeconds{seconds};
    // The counter may be destroyed during the wait, so the handle is asked again; the member goes
    // idle either way.
    if (OrderPoint* counter = point.Get())
        counter->TakeOrder();
    _stateMachine.Idle();
}

}  // namespace game
