/*
 * The state of normal play, which keeps a reference to the engine and so must not outlive it.
 */
#pragma once

#include "infrastructure/states/IState.h"

namespace engine {
class Engine;
}

namespace game {

// Normal play.
class GameLoopState : public IState {
public:
    static constexpr std::string_view kName = "GameLoopState";

    explicit GameLoopState(engine::Engine& engine) : engine_(engine) {}

    void Enter() override;
    // Leaves the time scale as it is for the next state.
    void Exit() override {}
    std::string_view Name() const override { return kName; }

private:
    engine::Engine& engine_;
};

}  // namespace game
