/*
 * Entering lowers the listener volume and stops game time; leaving sets both to 1, whatever they
 * were before the pause.
 */
#include "infrastructure/states/GamePauseState.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"

namespace game {

void GamePauseState::Enter() {
    engine::AudioSystem::Of(engine_).SetListenerVolume(kPausedVolume);
    engine_.GetTime().SetTimeScale(0);
}

void GamePauseState::Exit() {
    engine::AudioSystem::Of(engine_).SetListenerVolume(1);
    engine_.GetTime().SetTimeScale(1);
}

}  // namespace game
