#include "infrastructure/states/LoadMetaState.h"

#include "infrastructure/states/GameStateMachine.h"

namespace game {

LoadMetaState::~LoadMetaState() {
    if (machine_)
        machine_->RemoveState(typeid(LoadMetaState), *this);
}

void LoadMetaState::Enter() {
    // The arena HUD, daily rewards, bosses, arena skills, equipment, the arena pack and the arena
    // world are set up here as their services arrive.
}

}  // namespace game
