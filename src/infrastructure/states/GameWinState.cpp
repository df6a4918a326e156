/*
 * Finishes a won level and loads the next. Enter first uses what belongs to the level just won,
 * then clears that world's storage and picks the next level, puts the starting gold and chests
 * into the storage, saves, and loads the scene. Event and production levels differ in the storage
 * cleared, the task reported and the way the scene is loaded.
 */
#include "infrastructure/states/GameWinState.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/shared/GameExtensions.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/chests/ChestsService.h"
#include "progression/chests/DataChest.h"
#include "progression/comics/ComicService.h"

namespace game {

void GameWinState::Enter() {
    const bool eventLevel = dataScene_.EventType != GameEventType::None;
    if (!dataScene_.DataRenovate) {
        engine::Console::LogError(fmt::format(
            "GameWinState: the level '{}' has no renovation record; the same level is played again",
            eventLevel ? std::string("event") : GameExtensions::GetCurrentLevel()));
    }
    // The comic of the level just won plays over the load of the next one.
    if (!eventLevel && comicService_)
        comicService_->ShowComic(GameExtensions::GetCurrentLevelIndex());
    // Both calls clear storage and move the saved level on. The comic above needs the old level
    // index, so it comes before; the money and chests below are written after, so that the clear
    // does not wipe them.
    const std::string next = eventLevel ? WinEventLevel() : WinProductionLevel();

    if (eventLevel) {
        LeaderboardTaskEvents::UpdateTask(SubTaskId::CompleteEvent, kEventScore);
    } else {
        LeaderboardTaskEvents::UpdateTask(SubTaskId::CompleteCore, kCoreScore);
    }

    LocalStorage& storage = SaveLoadService::Storage();
    GeneralData& general = *storage.GeneralData;
    // The cleared world starts with the skill's gold instead of the default.
    if (const SkillPersistentData* capital = general.Skills.Find(SkillType::Starting_Capital))
        storage.MoneyData.Money = capital->Value;
    if (chestsService_) {
        for (const auto& chest : dataScene_.DataItemsRewards) {
            if (chest)
                chestsService_->AddChest(*chest);
        }
    }
    storage.AnalyticsData.LvlNum += 1;
    // Saves once, after the changes above and before the scene is replaced, so the saved data
    // already points to the next level.
    saveLoad_.Save();

    if (eventLevel) {
        sceneLoader_.Load(next);
    } else {
        // A production level is loaded together with the meta scene, while an event level is
        // loaded by itself.
        sceneLoader_.LoadWithAdditive(next, std::string(SceneLoader::kMetaScene), AdditiveActionId::None);
    }
}

std::string GameWinState::WinEventLevel() {
    GeneralData& general = *SaveLoadService::Storage().GeneralData;
    SaveLoadService::ClearEventStorage();
    // With no renovation record the level is not advanced.
    if (dataScene_.DataRenovate)
        general.EventLevel = dataScene_.DataRenovate->NextLevelType;
    // Built after the level has moved on, so it names the next scene: enum names A and B give
    // Event_A_B.
    return fmt::format("Event_{}_{}", engine::EnumToString(general.CurrentEvent),
                       engine::EnumToString(general.EventLevel));
}

std::string GameWinState::WinProductionLevel() {
    GeneralData& general = *SaveLoadService::Storage().GeneralData;
    SaveLoadService::ClearMainStorage();
    if (dataScene_.DataRenovate) {
        general.CurrentLocation = dataScene_.DataRenovate->NextLevelLocationType;
        general.CurrentLevel = dataScene_.DataRenovate->NextLevelType;
    }
    // Makes GameStarter enter the open state when the next level starts.
    SaveLoadService::Storage().OtherData.LevelIsOpen = false;
    return GameExtensions::GetCurrentLevel();
}

}  // namespace game
