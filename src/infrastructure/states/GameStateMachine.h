#pragma once

#include <map>
#include <string_view>
#include <typeindex>

#include "engine/core/Event.h"
#include "infrastructure/states/IState.h"

namespace game {

class GameLoopState;
class GameOpenState;
class GamePauseState;
class GameWinState;
class LoadLevelState;

// The life of one level scene as states looked up by type. A scene-wide service; the arena adds
// its own state when it loads. Once the win state is entered nothing leaves it.
class GameStateMachine {
public:
    GameStateMachine(LoadLevelState& load, GameLoopState& loop, GameWinState& win, GamePauseState& pause,
                     GameOpenState& open);

    template <typename T>
    T* GetState() const {
        return static_cast<T*>(GetState(std::type_index(typeid(T))));
    }
    IState* GetState(std::type_index type) const;

    // The first registration of a type wins; false when the type was registered already.
    bool AddState(std::type_index type, IState& state);
    // Forgets the state when it is the one registered under the type (its scene is going).
    void RemoveState(std::type_index type, const IState& state);

    template <typename T>
    void Enter() {
        Enter(std::type_index(typeid(T)), T::kName);
    }
    // A type that is not registered is ignored with a log line.
    void Enter(std::type_index type, std::string_view name);

    bool IsEnd() const;
    IState* ActiveState() const { return active_; }
    // With the state being entered, after the old state's exit and before the new one's enter.
    engine::Event<IState&>& StateChanged() { return stateChanged_; }

private:
    std::map<std::type_index, IState*> states_;
    IState* active_ = nullptr;
    engine::Event<IState&> stateChanged_;
};

}  // namespace game
