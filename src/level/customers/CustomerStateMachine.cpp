/*
 * Sets up a customer's state machine: it supplies the customers' state table, starts with the
 * search for a counter and offers the switch to the exit search. The GameData it resolves may be
 * null, in which case CustomerSearchState finds no counter.
 */
#include "level/customers/CustomerStateMachine.h"

#include "engine/di/Context.h"
#include "level/customers/CustomerStateFactory.h"
#include "level/customers/CustomerStates.h"
#include "level/orders/GameData.h"

namespace game {

void CustomerStateMachine::Inject(const engine::Resolver& resolver) {
    UnitStateMachine::Inject(resolver);
    _gameData = resolver.TryResolve<game::GameData>();
}

std::unique_ptr<UnitBaseStateFactory> CustomerStateMachine::StateFactory() {
    return std::make_unique<CustomerStateFactory>(*this);
}

void CustomerStateMachine::SetStartState() {
    SearchPoint();
}

void CustomerStateMachine::GoToExit() {
    SwitchState<CustomerSearchExitState>();
}

}  // namespace game
