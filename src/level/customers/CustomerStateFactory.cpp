/*
 * Fills the customers' state table: the base constructor runs first, then the idle, search and
 * move states are stored under the unit states' types, so that UnitIdleState stands for a
 * CustomerIdleState.
 */
#include "level/customers/CustomerStateFactory.h"

#include <memory>

#include "level/customers/CustomerStateMachine.h"
#include "level/customers/CustomerStates.h"

namespace game {

CustomerStateFactory::CustomerStateFactory(CustomerStateMachine& m) : UnitStateFactory(m) {
    AddOrReplace<UnitIdleState>(std::make_unique<CustomerIdleState>(m, *this));
    AddOrReplace<UnitSearchState>(std::make_unique<CustomerSearchState>(m, *this));
    AddOrReplace<UnitMoveToTargetState>(std::make_unique<CustomerMoveToTargetState>(m, *this));
    // Keyed by its own type, the one CustomerStateMachine::GoToExit asks for.
    AddOrReplace<CustomerSearchExitState>(std::make_unique<CustomerSearchExitState>(m, *this));
}

}  // namespace game
