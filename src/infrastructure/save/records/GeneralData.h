/*
 * Holds the progress and settings that both worlds share and lists them for the JSON reader and
 * writer. SaveLoadService owns one instance, fills it from its own file and attaches it to both
 * storages, so a change made through either one is seen through the other. The initializers are
 * the state of a new game, which stays in place when no file can be read at startup.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "infrastructure/enums/GameEventType.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/enums/LevelType.h"
#include "infrastructure/enums/LocationType.h"
#include "infrastructure/enums/MoneyBoostType.h"
#include "infrastructure/enums/PurchaseID.h"
#include "infrastructure/enums/SkillType.h"
#include "infrastructure/enums/TutorialType.h"
#include "infrastructure/save/records/ADSData.h"
#include "infrastructure/save/records/ChestRewardPersistentData.h"
#include "infrastructure/save/records/DailyRewardPersistentData.h"
#include "infrastructure/save/records/ItemProgressData.h"
#include "infrastructure/save/records/LeaderboardData.h"
#include "infrastructure/save/records/MetaData.h"
#include "infrastructure/save/records/MoneyBoostPersistentData.h"
#include "infrastructure/save/records/SkillPersistentData.h"
#include "infrastructure/save/records/StarterPackPersistentData.h"
#include "infrastructure/save/records/UserData.h"

namespace game {

// The state shared by the main and the event world: one object, in its own file.
struct GeneralData {
    bool VibroEnable = true;
    bool SoundEnable = true;
    bool MusicEnable = true;
    int MusicId = 0;
    int Crystal = 0;
    int Ingots = 0;
    std::string LastDate;
    // While this is true, Migration_0_1 leaves CompleteGuideSteps as it is; once false, an old
    // save counts as played.
    bool FirstLaunch = true;
    LocationType CurrentLocation = LocationType::Story;
    LevelType CurrentLevel = LevelType::Location_1;
    LevelType EventLevel = LevelType::Location_1;
    GameEventType CurrentEvent = GameEventType::None;
    std::vector<GameEventType> OpenedEvents;
    // A plain list: code that appends has to look for the step first, as Migration_0_1 does, or it
    // is stored twice.
    std::vector<TutorialType> CompleteGuideSteps;
    std::vector<ChestRewardPersistentData> ItemsReward;
    std::string ChestButtonTime;
    game::StarterPackPersistentData StarterPackPersistentData;
    game::DailyRewardPersistentData DailyRewardPersistentData;
    std::vector<PurchaseID> NonConsumables;
    int InvestorRewardCount = 0;
    float ADBoostProgress = 0;
    engine::Dictionary<SkillType, SkillPersistentData> Skills;
    engine::Dictionary<MoneyBoostType, MoneyBoostPersistentData> MoneyMultipliers;
    // Head, Body and Hand each start with an empty list, so a new record has their entries before
    // an item is opened.
    engine::Dictionary<ItemContainer, std::vector<ItemProgressData>> OpenedItems = {
        {ItemContainer::Head, {}}, {ItemContainer::Body, {}}, {ItemContainer::Hand, {}}};
    game::MetaData MetaData;
    game::ADSData ADSData;
    game::LeaderboardData LeaderboardData;
    game::UserData UserData;

    // Serves both directions: Save writes through it and TryLoad fills through it. A field left
    // out here is back at its default after a restart, and a member that does not read makes
    // TryLoad reject the whole file, so a changed field type can turn away old saves.
    template <class V>
    void Visit(V& v) {
        v("VibroEnable", VibroEnable);
        v("SoundEnable", SoundEnable);
        v("MusicEnable", MusicEnable);
        v("MusicId", MusicId);
        v("Crystal", Crystal);
        v("Ingots", Ingots);
        v("LastDate", LastDate);
        v("FirstLaunch", FirstLaunch);
        v("CurrentLocation", CurrentLocation);
        v("CurrentLevel", CurrentLevel);
        v("EventLevel", EventLevel);
        v("CurrentEvent", CurrentEvent);
        v("OpenedEvents", OpenedEvents);
        v("CompleteGuideSteps", CompleteGuideSteps);
        v("ItemsReward", ItemsReward);
        v("ChestButtonTime", ChestButtonTime);
        v("StarterPackPersistentData", StarterPackPersistentData);
        v("DailyRewardPersistentData", DailyRewardPersistentData);
        v("NonConsumables", NonConsumables);
        v("InvestorRewardCount", InvestorRewardCount);
        v("ADBoostProgress", ADBoostProgress);
        v("Skills", Skills);
        v("MoneyMultipliers", MoneyMultipliers);
        v("OpenedItems", OpenedItems);
        v("MetaData", MetaData);
        v("ADSData", ADSData);
        v("LeaderboardData", LeaderboardData);
        v("UserData", UserData);
    }
};

}  // namespace game
