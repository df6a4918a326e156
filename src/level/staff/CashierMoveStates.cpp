/*
 * Two walks that differ in what happens on arrival. Both stop the dream that idle started;
 * NextState then either takes or delivers an order at a counter, or starts production at a slot.
 */
#include "level/staff/CashierMoveStates.h"

#include "level/orders/OrderPoint.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierStateMachine.h"
#include "level/workshops/CreationPoint.h"

namespace game {

CashierMoveToOrderPointState::CashierMoveToOrderPointState(CashierStateMachine& stateMachine,
                                                           UnitBaseStateFactory& stateFactory)
    : UnitMoveToTargetState(stateMachine, stateFactory), _cashierStateMachine(stateMachine) {}

void CashierMoveToOrderPointState::EnterState() {
    UnitMoveToTargetState::EnterState();
    _cashierStateMachine.StopDream();
}

void CashierMoveToOrderPointState::NextState() {
    // The cast gives null both for a destroyed point and for one of another kind, and the arrival
    // is then ignored.
    auto* point = dynamic_cast<OrderPoint*>(_cashierStateMachine.CurrentPoint.Get());
    Cashier* cashier = _cashierStateMachine.GetCashier();
    if (!point || !cashier)
        return;
    if (!cashier->Order()) {
        _cashierStateMachine.TakeOrder();
        return;
    }
    // The counter is served while the member still has the order and its money; the lines below
    // clear them.
    point->OrderComplete(*cashier);
    cashier->SetOrder(nullptr);
    // Production adds to this amount, so it must return to zero or the next order would include
    // the profit of this one.
    cashier->SetCurrentMoney(0);
    if (ItemPoint* item = cashier->GetItemPoint())
        item->Destroy();
    _cashierStateMachine.Idle();
}

CashierMoveToCreationPointState::CashierMoveToCreationPointState(CashierStateMachine& stateMachine,
                                                                 UnitBaseStateFactory& stateFactory)
    : UnitMoveToTargetState(stateMachine, stateFactory), _cashierStateMachine(stateMachine) {}

void CashierMoveToCreationPointState::EnterState() {
    UnitMoveToTargetState::EnterState();
    _cashierStateMachine.StopDream();
}

void CashierMoveToCreationPointState::NextState() {
    if (dynamic_cast<CreationPoint*>(_cashierStateMachine.CurrentPoint.Get()))
        _cashierStateMachine.CreateOrder();
}

}  // namespace game
