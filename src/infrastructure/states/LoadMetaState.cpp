#include "infrastructure/states/LoadMetaState.h"

#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/windows/MetaUIManager.h"

namespace game {

LoadMetaState::~LoadMetaState() {
    if (machine_)
        machine_->RemoveState(typeid(LoadMetaState), *this);
}

void LoadMetaState::Enter() {
    if (metaUIManager_)
        metaUIManager_->CreateHUDElements();
    // Daily rewards, bosses, arena skills, equipment, the arena pack and the arena world are set up
    // here as their services arrive.
}

}  // namespace game
