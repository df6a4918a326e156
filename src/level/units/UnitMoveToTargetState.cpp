/*
 * Carries out one walk: entry fixes the target and sends the agent off, each update turns the unit
 * and tests for arrival, and exit ends the walk animation. MovementPos is read only on entry, so a
 * later change has no effect until the state is entered again. Arrival calls NextState, which a
 * derived state overrides to switch elsewhere.
 */
#include "level/units/UnitMoveToTargetState.h"

#include "engine/math/Quaternion.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "level/units/UnitStateMachine.h"

namespace game {

UnitMoveToTargetState::UnitMoveToTargetState(UnitStateMachine& stateMachine,
                                             UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _unitStateMachine(stateMachine) {}

void UnitMoveToTargetState::EnterState() {
    _pointPos = _unitStateMachine.MovementPos;
    // The target takes the unit's own height: a point at height 3 becomes height 0 for a unit
    // standing at 0.
    _pointPos.y = _unitStateMachine.GetTransform().Position().y;
    if (game::UnitAnimator* animator = _unitStateMachine.UnitAnimator())
        animator->Walk(true);
    if (engine::NavAgent* agent = _unitStateMachine.MeshAgent()) {
        agent->SetStopped(false);
        agent->SetDestination(_pointPos);
    }
}

void UnitMoveToTargetState::CheckSwitchStates() {
    const game::Unit* unit = _unitStateMachine.Unit();
    const engine::NavAgent* agent = unit ? unit->MeshAgent() : nullptr;
    // A unit without an agent cannot walk: it arrives where it stands.
    if (!agent) {
        NextState();
        return;
    }
    FaceTarget(agent->SteeringTarget(), false);
    // With a stopping distance of 0.5 and an offset of 0.2, the unit has arrived at 0.7 or less.
    // Having no path counts as arrival too, so the unit does not wait here for good.
    if (!agent->HasPath() || agent->RemainingDistance() <= agent->StoppingDistance() + _distanceOffset)
        NextState();
}

void UnitMoveToTargetState::ExitState() {
    // The turn is forced because no further update of this state will finish it; without a
    // CurrentPoint the unit keeps its walking direction.
    if (const Point* point = _unitStateMachine.CurrentPoint.Get())
        FaceTarget(point->GetTransform().Position(), true);
    if (game::UnitAnimator* animator = _unitStateMachine.UnitAnimator())
        animator->Walk(false);
}

void UnitMoveToTargetState::FaceTarget(engine::Vector3 target, bool force) {
    engine::Transform& transform = _unitStateMachine.GetTransform();
    engine::Vector3 direction = target - transform.Position();
    // A vector of almost no length is set to zero, since normalizing it would divide by nearly
    // nothing.
    direction = direction.Magnitude() > 1e-5f ? direction.Normalized() : engine::Vector3::Zero();
    direction.y = 0;
    // A target at the unit's place or straight above it gives no heading on the ground, so
    // Identity stands in for LookRotation.
    const engine::Quaternion wanted = direction == engine::Vector3::Zero()
                                          ? engine::Quaternion::Identity()
                                          : engine::Quaternion::LookRotation(direction);
    if (force) {
        transform.SetRotation(wanted);
        return;
    }
    // Scaling by frame time keeps the turn rate independent of the frame rate: at 60 frames per
    // second the limit is about 16.7 degrees a frame.
    const float step = kTurnDegreesPerSecond * _unitStateMachine.GetEngine().GetTime().DeltaTime();
    transform.SetRotation(engine::Quaternion::RotateTowards(transform.Rotation(), wanted, step));
}

}  // namespace game
