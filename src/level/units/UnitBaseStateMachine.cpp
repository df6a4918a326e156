/*
 * Builds the state table at start and carries out every switch. Both public overloads end in
 * Switch, which finds the next state, leaves the current one, makes the next one current, hands
 * over its arguments and enters it. That order matters because a state may switch again while it
 * is being entered.
 */
#include "level/units/UnitBaseStateMachine.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"

namespace game {

void UnitBaseStateMachine::Start() {
    // StateFactory is virtual, so the table is built here and not in a constructor, where the
    // derived override would not be reached.
    _stateFactory = StateFactory();
    SetStartState();
}

void UnitBaseStateMachine::SwitchState(StateKey key) {
    Switch(key, nullptr);
}

void UnitBaseStateMachine::SwitchState(std::shared_ptr<UnitArgs> args) {
    if (!args) {
        engine::Console::LogError(
            fmt::format("UnitBaseStateMachine on '{}': a switch without its arguments is ignored",
                        GetGameObject().Name()));
        return;
    }
    // The key is copied out first: in a single call expression, args could be moved from before
    // its State is read.
    const StateKey key = args->State;
    Switch(key, std::move(args));
}

void UnitBaseStateMachine::Switch(StateKey key, std::shared_ptr<UnitArgs> args) {
    UnitBaseState* next = _stateFactory ? _stateFactory->GetState(key) : nullptr;
    if (!next)
        ReportMissing(key);
    UnitBaseState* current = CurrentState();
    PrevState = current;
    if (current)
        current->ExitState();
    // The next state is made current before its entry, so a switch made inside EnterState exits
    // this state and not the one already left.
    SetCurrentState(next);
    // An unknown key still ends the old state: it has been exited, and no state is current until a
    // later switch succeeds.
    if (!next)
        return;
    if (args)
        next->EventArgs = std::move(args);
    next->EnterState();
}

void UnitBaseStateMachine::ReportMissing(StateKey key) {
    // Once per key and machine: the unit stands still until another switch, and would do so silently.
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), key) != _reportedMissing.end())
        return;
    _reportedMissing.push_back(key);
    engine::Console::LogError(
        fmt::format("UnitBaseStateMachine on '{}': no state under the key {}{}; the unit stands still",
                    GetGameObject().Name(), key.Name(), _stateFactory ? "" : " before its table is built"));
}

}  // namespace game
