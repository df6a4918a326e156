/*
 * Entering sets the time scale to 1, so game time runs again after a state that stopped it.
 */
#include "infrastructure/states/GameLoopState.h"

#include "engine/runtime/Engine.h"

namespace game {

void GameLoopState::Enter() {
    engine_.GetTime().SetTimeScale(1);
}

}  // namespace game
