#include "infrastructure/states/LoadLevelState.h"

#include "infrastructure/windows/UIManager.h"

namespace game {

void LoadLevelState::Enter() {
    // The level's counters, wardrobe and skills come first, and the chests, events, offers, staff,
    // customers, the coin glyph and the level-start analytics after the UI, as their services arrive.
    if (uiManager_) {
        uiManager_->CreateUIRoot();
        uiManager_->CreateContainers();
        // The sub-task element joins once the scene data lists the level's sub-tasks.
        uiManager_->CreateHud(false);
    }
}

}  // namespace game
