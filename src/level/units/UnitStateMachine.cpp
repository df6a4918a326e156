/*
 * Joins the generic state machine to a level unit. Inject fetches the scene data and factory,
 * Start reports absent template references and lets the base class build the table and enter idle,
 * and Tick then drives the current state. The switching methods name generic keys, so a state that
 * a derived table has put under such a key is the one entered.
 */
#include "level/units/UnitStateMachine.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/units/UnitIdleState.h"
#include "level/units/UnitMoveToTargetState.h"
#include "level/units/UnitSearchState.h"
#include "level/units/UnitStateFactory.h"

namespace game {

void UnitStateMachine::Inject(const engine::Resolver& resolver) {
    UnitBaseStateMachine::Inject(resolver);
    _sceneData = resolver.TryResolve<DataScene>();
    _gameFactory = resolver.TryResolve<game::GameFactory>();
}

void UnitStateMachine::Start() {
    // Each name brings its own leading space, so an absent unit and agent end the message with
    // "does not set unit agent".
    std::string missing;
    if (!_unit)
        missing += " unit";
    if (!_unitAnimator)
        missing += " unitAnimator";
    if (!_agent)
        missing += " agent";
    if (!missing.empty()) {
        engine::Console::LogError(fmt::format("UnitStateMachine on '{}': its template does not set{}",
                                              GetGameObject().Name(), missing));
    }
    // The machine starts even when references are absent, so states must test what they get from
    // it for null.
    UnitBaseStateMachine::Start();
}

std::unique_ptr<UnitBaseStateFactory> UnitStateMachine::StateFactory() {
    return std::make_unique<UnitStateFactory>(*this);
}

void UnitStateMachine::SetStartState() {
    Idle();
}

void UnitStateMachine::Idle() {
    SwitchState<UnitIdleState>();
}

void UnitStateMachine::SearchPoint() {
    SwitchState<UnitSearchState>();
}

// MovementPos must be set before this call, because the walk state reads it during the switch.
void UnitStateMachine::GoToPoint() {
    SwitchState<UnitMoveToTargetState>();
}

void UnitStateMachine::Tick() {
    // There is no current state before the start or after a switch to an unknown key.
    if (UnitBaseState* state = CurrentState())
        state->UpdateState();
}

}  // namespace game
