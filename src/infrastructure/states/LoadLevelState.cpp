#include "infrastructure/states/LoadLevelState.h"

namespace game {

void LoadLevelState::Enter() {
    // The level's counters, wardrobe, skills, UI and HUD, chests, events, offers, staff, customers,
    // the coin glyph and the level-start analytics join here as their services arrive.
}

}  // namespace game
