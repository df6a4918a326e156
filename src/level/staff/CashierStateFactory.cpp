/*
 * Builds the table of states that one staff machine runs on. The base constructor runs first with
 * the same machine, and the calls here then put staff states over it or beside it, one per type
 * key. Each state is handed both the machine and this factory.
 */
#include "level/staff/CashierStateFactory.h"

#include <memory>

#include "level/staff/CashierCreateOrderState.h"
#include "level/staff/CashierIdleState.h"
#include "level/staff/CashierMoveStates.h"
#include "level/staff/CashierSearchStates.h"
#include "level/staff/CashierStateMachine.h"
#include "level/staff/CashierTakeOrderState.h"
#include "level/units/UnitMoveToTargetState.h"

namespace game {

CashierStateFactory::CashierStateFactory(CashierStateMachine& m) : UnitStateFactory(m) {
    // This entry and the next are filed under the base types but hold staff classes, so code that
    // asks for the plain idle or search state gets the staff behaviour.
    AddOrReplace<UnitIdleState>(std::make_unique<CashierIdleState>(m, *this));
    AddOrReplace<UnitSearchState>(std::make_unique<CashierSearchState>(m, *this));
    // Walking to a target needs nothing special for staff, so the unit class itself is stored
    // here.
    AddOrReplace<UnitMoveToTargetState>(std::make_unique<UnitMoveToTargetState>(m, *this));
    AddOrReplace<CashierMoveToCreationPointState>(
        std::make_unique<CashierMoveToCreationPointState>(m, *this));
    AddOrReplace<CashierTakeOrderState>(std::make_unique<CashierTakeOrderState>(m, *this));
    AddOrReplace<CashierCreateOrderState>(std::make_unique<CashierCreateOrderState>(m, *this));
    AddOrReplace<CashierMoveToOrderPointState>(std::make_unique<CashierMoveToOrderPointState>(m, *this));
    AddOrReplace<CashierSearchWaitOrderState>(std::make_unique<CashierSearchWaitOrderState>(m, *this));
    AddOrReplace<CashierSearchCreationPointWithOrderState>(
        std::make_unique<CashierSearchCreationPointWithOrderState>(m, *this));
    AddOrReplace<CashierSearchCreationPointWithoutOrderState>(
        std::make_unique<CashierSearchCreationPointWithoutOrderState>(m, *this));
}

}  // namespace game
