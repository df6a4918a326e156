/*
 * Runs the hero through the steps of the arena. Idle picks the target for the current step and
 * passes on to the walk; the walk starts a queued ability, attacks, reports a new step on arrival
 * or hands over to the show state; show and ability each play out in a routine and return to idle.
 * Idle and walk share the player's LastState, written on arrival and compared with the battle
 * service's current step to tell whether that step is still to be handled.
 */
#include "meta/units/states/MetaPlayerStates.h"

#include "engine/math/Quaternion.h"
#include "engine/navigation/NavAgent.h"
#include "meta/abilities/AbilityManager.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/units/MetaPlayer.h"
#include "meta/units/states/MetaPlayerStateMachine.h"

namespace game {

MetaPlayerIdleState::MetaPlayerIdleState(MetaPlayerStateMachine& stateMachine,
                                         UnitBaseStateFactory& stateFactory)
    : MetaWarriorIdleState(stateMachine, stateFactory), _playerMachine(stateMachine) {}

void MetaPlayerIdleState::CheckSwitchStates() {
    MetaPlayer* player = _playerMachine.Player();
    IMetaBattleService* battle = _playerMachine.BattleService();
    if (player && battle) {
        const MetaStates step = battle->CurrentState();
        // Out of combat a step that differs from LastState is enough to fetch a new target; in
        // combat the same difference is ignored and Target stays as it is.
        const bool follow = player->InCombat() ? step == MetaStates::End
                                               : step == MetaStates::End || step != player->LastState;
        if (follow)
            player->Target = battle->GetTarget();
    }
    // Asked for even without a new target, because queued abilities and attacks are checked in the
    // walk, which comes back to idle when it has nothing to do.
    _machine.Move();
}

MetaPlayerMoveState::MetaPlayerMoveState(MetaPlayerStateMachine& stateMachine,
                                         UnitBaseStateFactory& stateFactory)
    : MetaWarriorMoveState(stateMachine, stateFactory), _playerMachine(stateMachine) {}

bool MetaPlayerMoveState::CheckBefore() {
    const MetaPlayer* player = _playerMachine.Player();
    const AbilityManager* abilities = player ? player->Abilities.Get() : nullptr;
    if (!abilities || !abilities->AbilityInQueue())
        return false;
    // The switch has already left this state, so the true below makes the caller return before it
    // touches the agent or switches again.
    _playerMachine.UseAbility();
    return true;
}

bool MetaPlayerMoveState::IsStillFar(float distance, engine::NavAgent& agent) {
    const MetaPlayer* player = _playerMachine.Player();
    if (player && player->InCombat()) {
        // The inherited check adds its offset of 1 to this 2: at a distance of 3.2 the hero walks
        // on, at 2.9 it may stop.
        agent.SetStoppingDistance(kCombatStoppingDistance);
        return MetaWarriorMoveState::IsStillFar(distance, agent);
    }
    // The inherited check is bypassed here, since its offset would end the walk a whole unit short
    // of the point.
    agent.SetStoppingDistance(0);
    return distance > kPointTolerance;
}

void MetaPlayerMoveState::NextState() {
    MetaPlayer* player = _playerMachine.Player();
    IMetaBattleService* battle = _playerMachine.BattleService();
    // The end takes two arrivals: the first stores End in LastState below and calls CheckState, a
    // later one finds it stored and goes to the show state.
    if (player && player->LastState == MetaStates::End) {
        _playerMachine.SwitchState<MetaPlayerShowState>();
        return;
    }
    if (player && battle && player->LastState != battle->CurrentState()) {
        // Stored before CheckState runs: if that call moves the fight to another step, LastState
        // still names the one just reached, and idle sees the difference.
        player->LastState = battle->CurrentState();
        battle->CheckState();
    }
    MetaWarriorMoveState::NextState();
}

MetaPlayerShowState::MetaPlayerShowState(MetaPlayerStateMachine& stateMachine,
                                         UnitBaseStateFactory& stateFactory)
    : MetaWarriorState(stateMachine, stateFactory), _playerMachine(stateMachine) {}

void MetaPlayerShowState::EnterState() {
    routine_ = _machine.StartRoutine(Show());
}

void MetaPlayerShowState::ExitState() {
    // A routine left running would call Idle later and pull the hero out of the state that
    // followed.
    _machine.StopRoutine(routine_);
}

engine::Routine MetaPlayerShowState::Show() {
    const IMetaBattleService* battle = _playerMachine.BattleService();
    const MetaStates step = battle ? battle->CurrentState() : MetaStates::Start;
    MetaPlayer* player = _playerMachine.Player();
    UnitAnimator* animator = player ? player->Animator.Get() : nullptr;
    // Other steps have no animation of their own.
    if (animator && step == MetaStates::Start)
        animator->Play("Appearance");
    else if (animator && step == MetaStates::End)
        animator->Play("Disappearance");
    // Lets the animator take up the new clip before its duration is read. The player and animator
    // are looked up again afterwards, as either may have gone during the wait.
    co_await engine::WaitEndOfFrame{};
    player = _playerMachine.Player();
    animator = player ? player->Animator.Get() : nullptr;
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() : 0.0};
    _machine.Idle();
}

MetaPlayerAbilityState::MetaPlayerAbilityState(MetaPlayerStateMachine& stateMachine,
                                               UnitBaseStateFactory& stateFactory)
    : MetaWarriorState(stateMachine, stateFactory), _playerMachine(stateMachine) {}

void MetaPlayerAbilityState::EnterState() {
    routine_ = _machine.StartRoutine(Fire());
}

void MetaPlayerAbilityState::ExitState() {
    _machine.StopRoutine(routine_);
}

engine::Routine MetaPlayerAbilityState::Fire() {
    MetaPlayer* player = _playerMachine.Player();
    if (player) {
        // A death clears the targets while an ability may still be queued.
        if (const engine::Transform* target = player->Target.Get()) {
            engine::Vector3 look = target->Position() - player->GetTransform().Position();
            // Flattened so that the hero turns about the vertical only and does not tilt towards a
            // higher or lower target.
            look.y = 0;
            // A target right above or below leaves no direction to normalize, so the rotation is
            // kept.
            if (look.Magnitude() > 1e-5f)
                player->GetTransform().SetRotation(engine::Quaternion::LookRotation(look.Normalized()));
        }
        if (AbilityManager* abilities = player->Abilities.Get())
            abilities->UseAbility();
    }
    co_await engine::WaitEndOfFrame{};
    player = _playerMachine.Player();
    const UnitAnimator* animator = player ? player->Animator.Get() : nullptr;
    // Without an animator the wait is 0 seconds and the hero still gets back to idle.
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() : 0.0};
    _machine.Idle();
}

void MetaPlayerDieState::EndAction(IMetaBattleService& battle) {
    battle.Lose();
}

}  // namespace game
