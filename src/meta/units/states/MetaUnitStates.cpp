/*
 * Moves arena units between standing and walking. The base walk steers the agent to the unit's
 * target, turns the unit once it is near and then calls NextState, with CheckBefore, IsStillFar
 * and NextState as the points where subclasses step in. Fighters swing between idle and walk until
 * their turn flag lets NextState attack.
 */
#include "meta/units/states/MetaUnitStates.h"

#include "engine/math/Quaternion.h"
#include "engine/navigation/NavAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "meta/units/MetaWarrior.h"
#include "meta/units/states/MetaWarriorStateMachine.h"

namespace game {

MetaUnitIdleState::MetaUnitIdleState(MetaUnitStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitIdleState(stateMachine, stateFactory), _machine(stateMachine) {}

MetaUnitMoveState::MetaUnitMoveState(MetaUnitStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void MetaUnitMoveState::EnterState() {
    MetaUnit* unit = _machine.Unit.Get();
    if (!unit)
        return;
    if (UnitAnimator* animator = unit->Animator.Get())
        animator->Walk(true);
    if (engine::NavAgent* agent = unit->MeshAgent.Get())
        agent->SetStopped(false);
}

void MetaUnitMoveState::ExitState() {
    MetaUnit* unit = _machine.Unit.Get();
    if (!unit)
        return;
    if (UnitAnimator* animator = unit->Animator.Get())
        animator->Walk(false);
    // Undoes what EnterState did; otherwise the agent would go on to its last destination during
    // the states that follow.
    if (engine::NavAgent* agent = unit->MeshAgent.Get())
        agent->SetStopped(true);
}

bool MetaUnitMoveState::IsStillFar(float distance, engine::NavAgent& agent) {
    return distance > agent.StoppingDistance() + _distanceOffset;
}

void MetaUnitMoveState::CheckSwitchStates() {
    if (CheckBefore())
        return;
    MetaUnit* unit = _machine.Unit.Get();
    engine::Transform* target = unit ? unit->Target.Get() : nullptr;
    engine::NavAgent* agent = unit ? unit->MeshAgent.Get() : nullptr;
    if (!target || !agent) {
        _machine.Idle();
        return;
    }
    engine::Transform& transform = _machine.GetTransform();
    const engine::Vector3 own = transform.Position();
    engine::Vector3 point = target->Position();
    // Height is taken out, so a target on a ledge counts by its ground distance alone.
    point.y = own.y;
    // Set again on each check, so the unit follows a target that moves.
    agent->SetDestination(point);
    if (IsStillFar((point - own).Magnitude(), *agent))
        return;
    engine::Vector3 toSteer = agent->SteeringTarget() - own;
    toSteer.y = 0;
    // A steering point at the unit's own position gives no direction, so the turn is skipped.
    if (toSteer.Magnitude() > 1e-5f) {
        const engine::Quaternion wanted = engine::Quaternion::LookRotation(toSteer.Normalized());
        // The share of the remaining angle turned in this frame: a frame of 0.02 s gives 0.2, so
        // 50 degrees shrink to 40.
        const float t = _machine.GetEngine().GetTime().DeltaTime() * kTurnSpeed;
        transform.SetRotation(engine::Quaternion::Slerp(transform.Rotation(), wanted, t));
    }
    engine::Vector3 toPoint = point - own;
    toPoint.y = 0;
    // Standing on the point counts as facing it, since no direction exists. Otherwise the unit
    // stays in this state and keeps turning on later checks until the angle is below the limit.
    const bool facing =
        toPoint.Magnitude() <= 1e-5f ||
        engine::Quaternion::Angle(transform.Rotation(),
                                  engine::Quaternion::LookRotation(toPoint.Normalized())) < kFacingDegrees;
    if (facing)
        NextState();
}

MetaWarriorIdleState::MetaWarriorIdleState(MetaWarriorStateMachine& stateMachine,
                                           UnitBaseStateFactory& stateFactory)
    : MetaUnitIdleState(stateMachine, stateFactory) {}

void MetaWarriorIdleState::CheckSwitchStates() {
    _machine.Move();
}

MetaWarriorMoveState::MetaWarriorMoveState(MetaWarriorStateMachine& stateMachine,
                                           UnitBaseStateFactory& stateFactory)
    : MetaUnitMoveState(stateMachine, stateFactory), _warriorMachine(stateMachine) {
    // Added to the agent's stopping distance: with 2 set there, the fighter is in range from 3 on.
    _distanceOffset = 1;
}

void MetaWarriorMoveState::NextState() {
    const MetaWarrior* warrior = _warriorMachine.Warrior();
    // Without the turn flag the fighter goes idle, whose next check starts the walk again, so
    // range and flag are tested anew until it may attack.
    if (warrior && warrior->CanAttack)
        _warriorMachine.Attack();
    else
        _machine.Idle();
}

}  // namespace game
