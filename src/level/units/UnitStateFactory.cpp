/*
 * Fills the root table with the generic states, each bound to the machine and to this table. Their
 * constructors only store those references, so they can be built while the table is still being
 * filled.
 */
#include "level/units/UnitStateFactory.h"

#include <memory>

#include "level/units/UnitIdleState.h"
#include "level/units/UnitMoveToTargetState.h"
#include "level/units/UnitSearchState.h"
#include "level/units/UnitStateMachine.h"

namespace game {

UnitStateFactory::UnitStateFactory(UnitStateMachine& stateMachine) {
    Add<UnitIdleState>(std::make_unique<UnitIdleState>(stateMachine, *this));
    Add<UnitSearchState>(std::make_unique<UnitSearchState>(stateMachine, *this));
    Add<UnitMoveToTargetState>(std::make_unique<UnitMoveToTargetState>(stateMachine, *this));
}

}  // namespace game
