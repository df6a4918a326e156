/*
 * Halts a fighter that was hit, plays its reaction and sends it back to idle after PushTime. The
 * wait runs in a routine that outlives the state: ExitState only releases the agent, and
 * StopReaction is the way to cancel it.
 */
#include "meta/units/states/MetaWarriorApplyDamageState.h"

#include "engine/animation/Animator.h"
#include "meta/units/MetaWarrior.h"
#include "meta/units/states/MetaWarriorStateMachine.h"

namespace game {

void MetaWarriorApplyDamageState::EnterState() {
    MetaWarrior* warrior = _machine.Warrior();
    if (!warrior)
        return;
    if (engine::NavAgent* agent = warrior->MeshAgent.Get())
        agent->SetStopped(true);
    // A second hit restarts the wait; otherwise the first routine would end the new reaction
    // early.
    StopReaction();
    routine_ = _machine.StartRoutine(Reaction());
}

void MetaWarriorApplyDamageState::ExitState() {
    MetaWarrior* warrior = _machine.Warrior();
    if (engine::NavAgent* agent = warrior ? warrior->MeshAgent.Get() : nullptr)
        agent->SetStopped(false);
}

void MetaWarriorApplyDamageState::StopReaction() {
    _machine.StopRoutine(routine_);
    routine_ = {};
}

engine::Routine MetaWarriorApplyDamageState::Reaction() {
    MetaWarrior* warrior = _machine.Warrior();
    if (UnitAnimator* animator = warrior ? warrior->Animator.Get() : nullptr) {
        if (engine::Animator* a = animator->GetAnimator())
            a->Rebind();
        animator->Play("ApplyDamage");
    }
    // Without a warrior the wait is 0 seconds.
    co_await engine::WaitSeconds{warrior ? warrior->PushTime : 0.0f};
    _machine.Idle();
}

}  // namespace game
