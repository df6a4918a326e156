/*
 * Declares the pause state, which refers to the engine and remembers nothing from before the
 * pause.
 */
#pragma once

#include "infrastructure/states/IState.h"

namespace engine {
class Engine;
}

namespace game {

// The game stopped, with the sound turned down.
class GamePauseState : public IState {
public:
    static constexpr std::string_view kName = "GamePauseState";
    // Half of the full volume of 1 that Exit sets, so sound stays audible during the pause.
    static constexpr float kPausedVolume = 0.5f;

    explicit GamePauseState(engine::Engine& engine) : engine_(engine) {}

    void Enter() override;
    void Exit() override;
    std::string_view Name() const override { return kName; }

private:
    engine::Engine& engine_;
};

}  // namespace game
