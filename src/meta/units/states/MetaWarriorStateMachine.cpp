/*
 * Switches a fighter's state on request and gives those states the way to the fight and to the
 * fighter itself. CharacterStateMachine inherits all this but builds its states from a different
 * factory.
 */
#include "meta/units/states/MetaWarriorStateMachine.h"

#include "engine/di/Context.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/units/MetaWarrior.h"
#include "meta/units/states/MetaUnitStateFactory.h"
#include "meta/units/states/MetaWarriorApplyDamageState.h"
#include "meta/units/states/MetaWarriorDieState.h"
#include "meta/units/states/MetaWarriorTurnStates.h"

namespace game {

void MetaWarriorStateMachine::Inject(const engine::Resolver& resolver) {
    MetaUnitStateMachine::Inject(resolver);
    // Stays null where no fight service is registered, so the states test BattleService() before
    // each use.
    battleService_ = resolver.TryResolve<IMetaBattleService>();
}

// Null when the unit is gone or is not a MetaWarrior; callers have to check.
MetaWarrior* MetaWarriorStateMachine::Warrior() const {
    return dynamic_cast<MetaWarrior*>(Unit.Get());
}

std::unique_ptr<UnitBaseStateFactory> MetaWarriorStateMachine::StateFactory() {
    return std::make_unique<MetaWarriorStateFactory>(*this);
}

void MetaWarriorStateMachine::Attack() {
    SwitchState<MetaWarriorAttackState>();
}

void MetaWarriorStateMachine::ApplyDamage() {
    SwitchState<MetaWarriorApplyDamageState>();
}

void MetaWarriorStateMachine::Die() {
    SwitchState<MetaWarriorDieState>();
}

std::unique_ptr<UnitBaseStateFactory> CharacterStateMachine::StateFactory() {
    return std::make_unique<MetaUnitStateFactory>(*this);
}

}  // namespace game
