/*
 * Picks a member's next destination and hands it to a walking state. A successful search writes
 * MovementPos and CurrentPoint and then requests the walk; one that finds nothing returns to idle,
 * which polls again. Waiting orders, accepted orders and free slots are taken off the GameData
 * board as they are claimed, so that a later search does not pick them again.
 */
#include "level/staff/CashierSearchStates.h"

#include <algorithm>
#include <memory>

#include "level/orders/GameData.h"
#include "level/orders/NavigationService.h"
#include "level/orders/Order.h"
#include "level/orders/OrderPoint.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierStateMachine.h"
#include "level/workshops/CreationPoint.h"

namespace game {

namespace {

// Sends the member to the counter's staff side.
void WalkToCounter(CashierStateMachine& machine, OrderPoint& point) {
    // The position and the point are set before the transition, because the walking state reads
    // CurrentPoint on arrival.
    machine.MovementPos = point.CashierPos().Position();
    machine.CurrentPoint = engine::Handle<Point>(&point);
    machine.GoToOrderPoint();
}

}  // namespace

CashierSearchState::CashierSearchState(CashierStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitSearchState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

void CashierSearchState::CheckSwitchStates() {
    const Cashier* cashier = _stateMachine.GetCashier();
    const std::shared_ptr<Order> order = cashier ? cashier->Order() : nullptr;
    // The counter is held by a handle and may be gone; the member then goes idle with the order
    // still in hand.
    OrderPoint* point = order ? order->OrderPoint.Get() : nullptr;
    if (!point) {
        _stateMachine.Idle();
        return;
    }
    WalkToCounter(_stateMachine, *point);
}

void CashierSearchWaitOrderState::CheckSwitchStates() {
    GameData* board = _stateMachine.GameData();
    // Takes orders from the back and pops each before testing it, so those without a live counter
    // are discarded and the loop must end. With three entries of which the last has lost its
    // counter, the second is served and the first stays. The member does not hold the order yet;
    // it is taken on arrival.
    while (board && !board->WaitOrders.empty()) {
        const std::shared_ptr<Order> order = board->WaitOrders.back();
        board->WaitOrders.pop_back();
        if (OrderPoint* point = order ? order->OrderPoint.Get() : nullptr) {
            WalkToCounter(_stateMachine, *point);
            return;
        }
    }
    _stateMachine.Idle();
}

CashierSearchCreationPointState::CashierSearchCreationPointState(CashierStateMachine& stateMachine,
                                                                 UnitBaseStateFactory& stateFactory)
    : UnitSearchState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

void CashierSearchCreationPointState::GoToCreationPoint(CreationPoint& point) {
    const engine::Transform* target = point.CashierTarget.Get();
    // Without a separate staff target the member walks to the slot's own position.
    _stateMachine.MovementPos = (target ? *target : point.GetTransform()).Position();
    _stateMachine.CurrentPoint = engine::Handle<Point>(&point);
    if (GameData* board = _stateMachine.GameData()) {
        auto& free = board->CreationPoints;
        // Claims the slot by taking it out of the list before the walk begins, not on arrival.
        free.erase(std::remove_if(free.begin(), free.end(),
                                  [&](const engine::Handle<CreationPoint>& p) { return p.Get() == &point; }),
                   free.end());
    }
    _stateMachine.GoToCreationPoint();
}

void CashierSearchCreationPointWithOrderState::CheckSwitchStates() {
    const Cashier* cashier = _stateMachine.GetCashier();
    const std::shared_ptr<Order> order = cashier ? cashier->Order() : nullptr;
    NavigationService* navigation = _stateMachine.Navigation();
    // A missing order or navigation service counts as no slot found and leads to idle.
    CreationPoint* point = order && navigation ? navigation->FindCreationPoint(*order) : nullptr;
    if (point) {
        GoToCreationPoint(*point);
    } else {
        _stateMachine.Idle();
    }
}

void CashierSearchCreationPointWithoutOrderState::CheckSwitchStates() {
    Cashier* cashier = _stateMachine.GetCashier();
    NavigationService* navigation = _stateMachine.Navigation();
    GameData* board = _stateMachine.GameData();
    std::shared_ptr<Order> order;
    // The order goes in empty and is filled by the search, which chooses slot and order together;
    // both are needed to go on.
    CreationPoint* point = cashier && navigation ? navigation->FindCreationPoint(order) : nullptr;
    if (!point || !order) {
        _stateMachine.Idle();
        return;
    }
    // The order is attached only once a slot is known, so a failed search leaves the member free
    // and the board unchanged.
    cashier->SetOrder(order);
    if (board) {
        auto& accepted = board->AcceptOrders;
        // Matches by pointer identity and tolerates an order that is not listed. Erasing drops
        // only the board's share of ownership; the member keeps the order alive.
        if (auto found = std::find(accepted.begin(), accepted.end(), order); found != accepted.end())
            accepted.erase(found);
    }
    GoToCreationPoint(*point);
}

}  // namespace game
