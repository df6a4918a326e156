/*
 * Sets the walking speed on entering idle and turns each poll into at most one search request;
 * with no work on the board the member simply stays idle.
 */
#include "level/staff/CashierIdleState.h"

#include "level/orders/GameData.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierStateMachine.h"

namespace game {

CashierIdleState::CashierIdleState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitIdleState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

void CashierIdleState::EnterState() {
    const Cashier* cashier = _stateMachine.GetCashier();
    // Read again on each entry, so a speed upgrade or boost gained meanwhile takes effect from the
    // next idle on.
    if (engine::NavAgent* agent = _stateMachine.MeshAgent(); agent && cashier)
        agent->SetSpeed(cashier->CurrentSpeed());
    _stateMachine.StartDream();
}

void CashierIdleState::CheckSwitchStates() {
    const Cashier* cashier = _stateMachine.GetCashier();
    const GameData* board = _stateMachine.GameData();
    if (!cashier || !board)
        return;
    // The held order must come first: the search without an order ends in SetOrder, which would
    // replace it.
    if (cashier->Order()) {
        _stateMachine.SearchCreationPointWithOrder();
    } else if (!board->WaitOrders.empty()) {
        _stateMachine.SearchWaitOrder();
    } else if (!board->AcceptOrders.empty()) {
        _stateMachine.SearchCreationPointWithoutOrder();
    }
}

}  // namespace game
