/*
 * Takes a customer from the search for a counter to its removal. The search state picks a counter
 * and sets the target, the move state places the order on arrival, and the idle state listens to
 * the counter until all orders are done and then sends the customer to the exit, where the move
 * state destroys it. The states pass the target along in the machine's CurrentPoint, and its type
 * decides the next step: an OrderPoint is a counter, a TargetPoint the exit.
 */
#include "level/customers/CustomerStates.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/customers/CustomerStateMachine.h"
#include "level/orders/GameData.h"
#include "level/orders/Order.h"
#include "level/orders/OrderInfo.h"
#include "level/orders/OrderPoint.h"

namespace game {

CustomerIdleState::CustomerIdleState(CustomerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitIdleState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

void CustomerIdleState::EnterState() {
    auto* point = dynamic_cast<OrderPoint*>(_stateMachine.CurrentPoint.Get());
    // Without a counter nothing is subscribed; CheckSwitchStates starts a new search instead.
    if (!point)
        return;
    _subscriptions += point->AllOrdersCompleted().Subscribe(
        [this](int remaining, WorkshopType product) { OnAllOrdersCompleted(remaining, product); });
    _subscriptions += point->OrderCompleted().Subscribe([this](int remaining) {
        if (game::OrderInfo* info = _stateMachine.OrderInfo())
            info->UpdateInfo(remaining);
    });
    _subscriptions += point->OrderTaken().Subscribe([this] {
        const game::Unit* unit = _stateMachine.Unit();
        const std::shared_ptr<Order> order = unit ? unit->Order() : nullptr;
        if (game::OrderInfo* info = _stateMachine.OrderInfo(); info && order)
            info->CreateOrder(*order);
    });
}

void CustomerIdleState::ExitState() {
    // The callbacks act on the machine, so they must end with the state; otherwise a customer
    // already on its way out would still react to its old counter.
    _subscriptions.Clear();
}

void CustomerIdleState::CheckSwitchStates() {
    // The cast gives null for an empty handle as well as for another kind of point, so both lead
    // to a search.
    if (!dynamic_cast<OrderPoint*>(_stateMachine.CurrentPoint.Get()))
        _stateMachine.SearchPoint();
}

void CustomerIdleState::OnAllOrdersCompleted(int remaining, WorkshopType) {
    if (game::OrderInfo* info = _stateMachine.OrderInfo())
        info->UpdateInfo(remaining);
    if (game::GameFactory* factory = _stateMachine.GameFactory())
        factory->CreateLevelCustomer();
    // This comes last because the switch leaves the state, and ExitState clears the very
    // subscription that made this call.
    _stateMachine.GoToExit();
}

CustomerSearchState::CustomerSearchState(CustomerStateMachine& stateMachine,
                                         UnitBaseStateFactory& stateFactory)
    : UnitSearchState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

void CustomerSearchState::CheckSwitchStates() {
    GameData* board = _stateMachine.GameData();
    OrderPoint* point = nullptr;
    // Each turn removes an entry, which also keeps other customers from taking the same counter.
    // Entries whose counter is gone are dropped on the way: with A, B and a dead C on the board, C
    // is discarded, B is taken and A remains.
    while (board && !board->OrderPoints.empty() && !point) {
        point = board->OrderPoints.back().Get();
        board->OrderPoints.pop_back();
    }
    if (!point) {
        // No free counter: wait for the next idle poll and look again.
        _stateMachine.CurrentPoint = {};
        _stateMachine.Idle();
        return;
    }
    _stateMachine.CurrentPoint = engine::Handle<Point>(point);
    _stateMachine.MovementPos = point->CustomerPos().Position();
    _stateMachine.GoToPoint();
}

CustomerSearchExitState::CustomerSearchExitState(CustomerStateMachine& stateMachine,
                                                 UnitBaseStateFactory& stateFactory)
    : UnitSearchState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

void CustomerSearchExitState::CheckSwitchStates() {
    const DataScene* scene = _stateMachine.SceneData();
    engine::Transform* exit = scene ? scene->ExitPoint.Get() : nullptr;
    if (!exit)
        return;
    engine::GameObject& exitObject = exit->GetGameObject();
    auto* target = exitObject.GetComponent<TargetPoint>();
    // The marker is added once and found again by later customers.
    // CustomerMoveToTargetState::NextState recognises the exit by this type.
    if (!target)
        target = &exitObject.AddComponent<TargetPoint>();
    _stateMachine.MovementPos = exit->Position();
    _stateMachine.CurrentPoint = engine::Handle<Point>(target);
    _stateMachine.GoToPoint();
}

CustomerMoveToTargetState::CustomerMoveToTargetState(CustomerStateMachine& stateMachine,
                                                     UnitBaseStateFactory& stateFactory)
    : UnitMoveToTargetState(stateMachine, stateFactory), _customerStateMachine(stateMachine) {}

void CustomerMoveToTargetState::NextState() {
    Point* current = _customerStateMachine.CurrentPoint.Get();
    if (dynamic_cast<TargetPoint*>(current)) {
        _customerStateMachine.CurrentPoint = {};
        _customerStateMachine.GetEngine().Destroy(_customerStateMachine.GetGameObject());
        return;
    }
    auto* point = dynamic_cast<OrderPoint*>(current);
    game::Unit* unit = _customerStateMachine.Unit();
    // At any other kind of point, or without a unit, no order is placed and the state does not
    // change.
    if (!point || !unit)
        return;
    point->GiveOrder(unit->Order());
    point->NextOrder = unit->NextOrder();
    _customerStateMachine.Idle();
}

}  // namespace game
