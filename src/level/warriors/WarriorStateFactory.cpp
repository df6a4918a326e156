/*
 * Fills the state tables of the four warrior machines. A derived constructor runs after its base
 * has filled the table, so AddOrReplace overwrites the entry under the same key and the entries it
 * leaves out carry over. The machine switches by key, so Attack on a siege machine enters the
 * siege attack state with no code of its own.
 */
#include "level/warriors/WarriorStateFactory.h"

#include <memory>

#include "level/warriors/BuilderStateMachine.h"
#include "level/warriors/SiegeWarriorStates.h"
#include "level/warriors/WarriorStates.h"

namespace game {

WarriorStateFactory::WarriorStateFactory(WarriorStateMachine& m) : CustomerStateFactory(m) {
    AddOrReplace<UnitIdleState>(std::make_unique<WarriorIdleState>(m, *this));
    AddOrReplace<WarriorMoveToEnemyState>(std::make_unique<WarriorMoveToEnemyState>(m, *this));
    AddOrReplace<SearchEnemyState>(std::make_unique<SearchEnemyState>(m, *this));
    AddOrReplace<WarriorShowWeaponState>(std::make_unique<WarriorShowWeaponState>(m, *this));
    AddOrReplace<WarriorAttackState>(std::make_unique<WarriorAttackState>(m, *this));
    AddOrReplace<WarriorDieState>(std::make_unique<WarriorDieState>(m, *this));
    AddOrReplace<SearchTargetState>(std::make_unique<SearchTargetState>(m, *this));
    AddOrReplace<WarriorInteractTargetState>(std::make_unique<WarriorInteractTargetState>(m, *this));
    AddOrReplace<WarriorMoveToTargetState>(std::make_unique<WarriorMoveToTargetState>(m, *this));
}

SiegeWarriorStateFactory::SiegeWarriorStateFactory(SiegeWarriorStateMachine& m) : WarriorStateFactory(m) {
    AddOrReplace<WarriorMoveToEnemyState>(std::make_unique<SiegeWarriorMoveToEnemyState>(m, *this));
    AddOrReplace<WarriorShowWeaponState>(std::make_unique<SiegeWarriorShowWeaponState>(m, *this));
    AddOrReplace<WarriorAttackState>(std::make_unique<SiegeWarriorAttackState>(m, *this));
    AddOrReplace<SearchTargetState>(std::make_unique<SiegeWarriorSearchTargetState>(m, *this));
    AddOrReplace<WarriorInteractTargetState>(std::make_unique<SiegeWarriorInteractTargetState>(m, *this));
}

BreadWinnerStateFactory::BreadWinnerStateFactory(BreadWinnerStateMachine& m) : SiegeWarriorStateFactory(m) {
    // Puts the plain search back over the siege one: a bread winner goes by its order's workshop
    // type and needs no live enemy to aim at.
    AddOrReplace<SearchTargetState>(std::make_unique<SearchTargetState>(m, *this));
    AddOrReplace<WarriorInteractTargetState>(std::make_unique<BreadWinnerInteractTargetState>(m, *this));
}

BuilderStateFactory::BuilderStateFactory(BuilderStateMachine& m) : BreadWinnerStateFactory(m) {
    // Work at the target is the one difference from a bread winner; searching, showing and moving
    // carry over.
    AddOrReplace<WarriorInteractTargetState>(std::make_unique<BuilderInteractTargetState>(m, *this));
}

}  // namespace game
