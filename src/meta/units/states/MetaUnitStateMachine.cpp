/*
 * Connects a unit's body to its states: while enabled, a StateChanged event from the body becomes
 * a state switch, and Tick drives the state that is current.
 */
#include "meta/units/states/MetaUnitStateMachine.h"

#include "engine/scene/GameObject.h"
#include "meta/units/IChangeState.h"
#include "meta/units/states/MetaUnitStateFactory.h"
#include "meta/units/states/MetaUnitStates.h"

namespace game {

void MetaUnitStateMachine::OnEnable() {
    UnitBaseStateMachine::OnEnable();
    if (auto* body = GetGameObject().GetComponent<IChangeState>())
        stateChanged_ = body->StateChanged().Subscribe(
            [this](const IChangeState&, std::shared_ptr<UnitArgs> args) { SwitchState(std::move(args)); });
}

void MetaUnitStateMachine::OnDisable() {
    // Dropped before the base shuts down, so the body can no longer request a switch on a disabled
    // machine.
    stateChanged_.Reset();
    UnitBaseStateMachine::OnDisable();
}

std::unique_ptr<UnitBaseStateFactory> MetaUnitStateMachine::StateFactory() {
    return std::make_unique<MetaUnitStateFactory>(*this);
}

void MetaUnitStateMachine::Idle() {
    SwitchState<MetaUnitIdleState>();
}

void MetaUnitStateMachine::Move() {
    SwitchState<MetaUnitMoveState>();
}

void MetaUnitStateMachine::Tick() {
    // There may be no current state yet, in which case the tick passes.
    if (UnitBaseState* state = CurrentState())
        state->UpdateState();
}

}  // namespace game
