/*
 * Plays out a fighter's death in one routine: animation and report to the battle service at once,
 * the outcome after a pause, then removal of the object.
 */
#include "meta/units/states/MetaWarriorDieState.h"

#include "engine/scene/GameObject.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/units/MetaWarrior.h"
#include "meta/units/states/MetaWarriorApplyDamageState.h"
#include "meta/units/states/MetaWarriorStateMachine.h"

namespace game {

void MetaWarriorDieState::EnterState() {
    // The hit reaction would switch the dying fighter to idle, and the fight would never end.
    if (UnitBaseStateFactory* factory = _machine.Factory()) {
        if (auto* reaction =
                dynamic_cast<MetaWarriorApplyDamageState*>(factory->GetState<MetaWarriorApplyDamageState>()))
            reaction->StopReaction();
    }
    // The handle is kept once set, so entering again does not start a second death.
    if (routine_)
        return;
    routine_ = _machine.StartRoutine(Death());
}

// The default outcome, for an opponent; the hero's state overrides it.
void MetaWarriorDieState::EndAction(IMetaBattleService& battle) {
    battle.Win();
}

engine::Routine MetaWarriorDieState::Death() {
    MetaWarrior* warrior = _machine.Warrior();
    if (warrior) {
        if (UnitAnimator* animator = warrior->Animator.Get())
            animator->Die();
    }
    IMetaBattleService* battle = _machine.BattleService();
    if (battle && warrior)
        battle->Die(*warrior);
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitSeconds{kSeconds};
    // Fetched again, as the service may have gone during the pause.
    if (IMetaBattleService* service = _machine.BattleService())
        EndAction(*service);
    // Comes last because the routine runs on the machine of this very object.
    _machine.GetGameObject().Destroy();
}

}  // namespace game
