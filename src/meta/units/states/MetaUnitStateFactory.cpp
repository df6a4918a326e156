/*
 * Fills the state tables of arena units, fighters and the hero, each constructor adding to the
 * table its base has just built. A state is stored under a key type that may be a base of its real
 * class, so code that asks for the base key gets the most specialised state of that machine. Idle,
 * Move and the death request rely on this and need no knowledge of the unit's kind.
 */
#include "meta/units/states/MetaUnitStateFactory.h"

#include <memory>

#include "meta/units/states/MetaPlayerStateMachine.h"
#include "meta/units/states/MetaPlayerStates.h"
#include "meta/units/states/MetaUnitStates.h"
#include "meta/units/states/MetaWarriorApplyDamageState.h"
#include "meta/units/states/MetaWarriorDieState.h"
#include "meta/units/states/MetaWarriorStateMachine.h"
#include "meta/units/states/MetaWarriorTurnStates.h"

namespace game {

MetaUnitStateFactory::MetaUnitStateFactory(MetaUnitStateMachine& stateMachine) {
    Add<MetaUnitIdleState>(std::make_unique<MetaUnitIdleState>(stateMachine, *this));
    Add<MetaUnitMoveState>(std::make_unique<MetaUnitMoveState>(stateMachine, *this));
}

MetaWarriorStateFactory::MetaWarriorStateFactory(MetaWarriorStateMachine& m) : MetaUnitStateFactory(m) {
    // The key stays MetaUnitIdleState although the object is a fighter's: Idle() switches by that
    // key, and under a key of its own this state would not be reached from there.
    AddOrReplace<MetaUnitIdleState>(std::make_unique<MetaWarriorIdleState>(m, *this));
    AddOrReplace<MetaUnitMoveState>(std::make_unique<MetaWarriorMoveState>(m, *this));
    AddOrReplace<MetaWarriorAttackState>(std::make_unique<MetaWarriorAttackState>(m, *this));
    AddOrReplace<MetaWarriorApplyDamageState>(std::make_unique<MetaWarriorApplyDamageState>(m, *this));
    AddOrReplace<MetaWarriorDieState>(std::make_unique<MetaWarriorDieState>(m, *this));
    AddOrReplace<MetaWarriorStartTurnState>(std::make_unique<MetaWarriorStartTurnState>(m, *this));
    AddOrReplace<MetaWarriorEndTurnState>(std::make_unique<MetaWarriorEndTurnState>(m, *this));
    AddOrReplace<MetaWarriorPostAttackState>(std::make_unique<MetaWarriorPostAttackState>(m, *this));
}

MetaPlayerStateFactory::MetaPlayerStateFactory(MetaPlayerStateMachine& m) : MetaWarriorStateFactory(m) {
    AddOrReplace<MetaUnitMoveState>(std::make_unique<MetaPlayerMoveState>(m, *this));
    // ApplyDamage asks for death by the MetaWarriorDieState key, so this replacement is what turns
    // the hero's death into a loss.
    AddOrReplace<MetaWarriorDieState>(std::make_unique<MetaPlayerDieState>(m, *this));
    AddOrReplace<MetaUnitIdleState>(std::make_unique<MetaPlayerIdleState>(m, *this));
    AddOrReplace<MetaPlayerShowState>(std::make_unique<MetaPlayerShowState>(m, *this));
    AddOrReplace<MetaPlayerAbilityState>(std::make_unique<MetaPlayerAbilityState>(m, *this));
}

}  // namespace game
