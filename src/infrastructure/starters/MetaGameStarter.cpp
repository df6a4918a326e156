/*
 * Registers the arena's load state with the state machine and enters it, or logs an error and
 * stops when either is missing.
 */
#include "infrastructure/starters/MetaGameStarter.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/LoadMetaState.h"

namespace game {

void MetaGameStarter::Inject(const engine::Resolver& resolver) {
    stateMachine_ = resolver.TryResolve<GameStateMachine>();
    state_ = resolver.TryResolve<LoadMetaState>();
}

void MetaGameStarter::Start() {
    if (!stateMachine_ || !state_) {
        engine::Console::LogError(
            "MetaGameStarter: no level state machine or arena state in reach; the arena is not set up");
        return;
    }
    // When the type is registered already, RegisteredWith is not called and the Enter below uses
    // the earlier instance.
    if (stateMachine_->AddState(typeid(*state_), *state_))
        state_->RegisteredWith(*stateMachine_);
    stateMachine_->Enter<LoadMetaState>();
}

}  // namespace game
