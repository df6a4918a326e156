/*
 * Keeps one state per type and switches between them. Enter looks up the target, exits the active
 * state, records the new one, raises the change event and then enters it. States are held by
 * pointer and not owned, so each must stay alive while it is registered.
 */
#include "infrastructure/states/GameStateMachine.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GameOpenState.h"
#include "infrastructure/states/GamePauseState.h"
#include "infrastructure/states/GameWinState.h"
#include "infrastructure/states/LoadLevelState.h"

namespace game {

GameStateMachine::GameStateMachine(LoadLevelState& load, GameLoopState& loop, GameWinState& win,
                                   GamePauseState& pause, GameOpenState& open) {
    AddState(typeid(LoadLevelState), load);
    AddState(typeid(GameLoopState), loop);
    AddState(typeid(GameWinState), win);
    AddState(typeid(GamePauseState), pause);
    AddState(typeid(GameOpenState), open);
}

IState* GameStateMachine::GetState(std::type_index type) const {
    auto it = states_.find(type);
    return it == states_.end() ? nullptr : it->second;
}

bool GameStateMachine::AddState(std::type_index type, IState& state) {
    return states_.emplace(type, &state).second;
}

void GameStateMachine::RemoveState(std::type_index type, const IState& state) {
    auto it = states_.find(type);
    // A state whose AddState was refused cannot remove the instance that holds the type.
    if (it == states_.end() || it->second != &state)
        return;
    // Exit is not called here; clearing the pointer keeps the next Enter from calling Exit on a
    // state that is gone.
    if (active_ == &state)
        active_ = nullptr;
    states_.erase(it);
}

bool GameStateMachine::IsEnd() const {
    // Without the first test, no active state and no registered win state would compare as null
    // equal to null and count as the end.
    return active_ && active_ == GetState(typeid(GameWinState));
}

void GameStateMachine::Enter(std::type_index type, std::string_view name) {
    IState* next = GetState(type);
    if (!next) {
        engine::Console::LogWarning(fmt::format("GameStateMachine: {} is not registered; staying in {}", name,
                                                active_ ? active_->Name() : std::string_view("no state")));
        return;
    }
    // Entering the active state again does nothing, so its Exit and Enter are not repeated.
    if (next == active_ || IsEnd())
        return;
    if (active_)
        active_->Exit();
    // Set before the event and the Enter call, so that code run by either already sees the new
    // state as active.
    active_ = next;
    stateChanged_.Raise(*next);
    next->Enter();
}

}  // namespace game
