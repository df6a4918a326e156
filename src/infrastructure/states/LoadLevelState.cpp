#include "infrastructure/states/LoadLevelState.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/Engine.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/windows/UIManager.h"
#include "level/skills/SkillsService.h"
#include "level/wardrobe/CustomizeService.h"
#include "progression/chests/ChestsService.h"
#include "progression/events/EventService.h"

namespace game {

void LoadLevelState::Enter() {
    // The level's counters come first, the skills after the wardrobe, and the offers and the
    // level-start analytics after the UI, as their services arrive.
    if (customizeService_)
        customizeService_->Init();
    if (skillsService_)
        skillsService_->Init();
    if (uiManager_) {
        uiManager_->CreateUIRoot();
        uiManager_->CreateContainers();
        uiManager_->CreateHud(!dataScene_.LevelSubTasks.empty());
        // The guide's step makes the favourite product's timer; until the guides exist, the level does.
        if (!uiManager_->GetHUDElement(HUDElementId::ActiveSkillTimer))
            uiManager_->CreateHUDElement(HUDElementId::ActiveSkillTimer, UIContainerId::HUD);
    }
    if (chestsService_)
        chestsService_->Init();
    if (eventService_)
        eventService_->Init();
    CreateStaff();
    CreateCustomers();
    SwitchCoinGlyph();
}

void LoadLevelState::SwitchCoinGlyph() {
    engine::TextSpriteSheet* sheet = dataScene_.CurrencySpriteAsset.get();
    if (!sheet || sheet->EntryCount() == 0)
        return;
    sheet->SetEntryGlyph(0, GameExtensions::CurrentWorldState == WorldState::Event ? 2 : 1);
    sheet->RebuildLookup();
}

void LoadLevelState::CreateStaff() {
    if (!gameFactory_ || !engine_)
        return;
    const int count = SaveLoadService::Storage().UpgradeData.StaffCount;
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            // A point inside the unit circle, spread evenly over its area.
            engine::IRandom& random = engine_->Random();
            const float radius = std::sqrt(random.Range(0.0f, 1.0f));
            const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
            const engine::Vector2 offset(radius * std::cos(angle), radius * std::sin(angle));
            gameFactory_->CreatePlayer(offset, engine::Quaternion::Identity());
        } else {
            gameFactory_->CreateCashier();
        }
    }
}

void LoadLevelState::CreateCustomers() {
    if (!gameFactory_)
        return;
    const int count = SaveLoadService::Storage().UpgradeData.ClientsCount;
    for (int i = 0; i < count; ++i)
        gameFactory_->CreateLevelCustomer();
}

}  // namespace game
