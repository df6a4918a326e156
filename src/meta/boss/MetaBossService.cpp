/*
 * Runs the boss mode from choosing a boss to paying for a win. SelectBoss saves the choice and
 * ApplyBossData turns it into data_, which the ticket, fight and reward methods then work on
 * through PersistentData, so they do nothing until a boss is applied. Ticket counts and difficulty
 * live in the save record and are changed in place. Timers and ad callbacks hold a weak reference
 * to alive_, so one that fires after the service is gone does nothing.
 */
#include "meta/boss/MetaBossService.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/bootstrap/DailyResetFlags.h"
#include "infrastructure/enums/AdditiveActionId.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/starters/MetaBossStarter.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/boss/DataMetaBoss.h"
#include "meta/boss/MetaBossPanels.h"
#include "monetization/AdInterstitialManager.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/ProgressionRecords.h"
#include "progression/rewards/RewardService.h"
#include "progression/subtasks/LevelSubTaskService.h"

namespace game {

namespace {

// Returns a reference, so writes through it land in the stored record itself.
MetaData& Saved() {
    return SaveLoadService::Storage().GeneralData->MetaData;
}

}  // namespace

MetaBossService::MetaBossService(StaticDataService& staticData, SceneLoader& sceneLoader, engine::Engine& engine,
                                 engine::Context& context, MetaUIManager* uiManager,
                                 RewardService* rewardService, AdInterstitialManager* ads,
                                 engine::ResourceStore* resources)
    : staticData_(staticData),
      sceneLoader_(sceneLoader),
      engine_(engine),
      context_(context),
      uiManager_(uiManager),
      rewardService_(rewardService),
      ads_(ads),
      resources_(resources) {}

std::string MetaBossService::SceneName(MetaBossType type) {
    return fmt::format("Meta_{}_Boss", engine::EnumToString(type));
}

void MetaBossService::Init() {
    OpenBoss();
    DailyReset();
}

void MetaBossService::OpenBoss() {
    const int current = GameExtensions::GetCurrentLevelIndex();
    for (const DataMetaBoss* boss : staticData_.GetAllDataArray<MetaBossType, DataMetaBoss>()) {
        boss->Init();
        MetaBossPersistentData* saved = boss->GetPersistentData();
        // The comparison is strict: a boss with LevelNum 5 stays shut at level index 5 and opens
        // at 6. The flag is only ever set here, so an open boss is not closed again.
        if (saved && boss->LevelNum < current)
            saved->IsOpen = true;
    }
}

void MetaBossService::DailyReset() {
    if (!DailyResetFlags::Contains(DailyResetType::MetaBossTickets))
        return;
    // Only bosses that already have a saved entry are refilled. Counts are overwritten, not added
    // to, so 0 and 1 both become 2.
    for (auto& [type, saved] : Saved().MetaBossPersistentData) {
        saved.TicketCount = kMaxTickets;
        saved.TicketCountADS = kMaxTickets;
    }
    // Removing the flag last makes the refill happen once per raised flag; a later Init leaves
    // spent tickets spent.
    DailyResetFlags::Remove(DailyResetType::MetaBossTickets);
}

void MetaBossService::ApplyBossData() {
    // A failed lookup leaves data_ null, not on the previous boss, and PersistentData then returns
    // null to its callers.
    data_ = staticData_.GetData<DataMetaBoss>(Saved().CurrentBoss);
    if (!data_) {
        engine::Console::LogError(fmt::format("MetaBossService: no boss record for '{}'",
                                              engine::EnumToString(Saved().CurrentBoss)));
        return;
    }
    data_->Init();
}

void MetaBossService::SelectBoss(const DataMetaBoss& boss) {
    // Must be saved first, because ApplyBossData looks the boss up by this field.
    Saved().CurrentBoss = boss.Type;
    ApplyBossData();
}

bool MetaBossService::HasBoss() const {
    return engine_.FindObjectOfType<MetaBossStarter>() != nullptr;
}

MetaBossPersistentData* MetaBossService::PersistentData() const {
    return data_ ? data_->GetPersistentData() : nullptr;
}

std::shared_ptr<DataReward> MetaBossService::GetReward(const DataMetaBoss& boss) const {
    // Loaded on first use and kept in the boss record, so later calls skip the read. A load that
    // gives null is tried again on the next call.
    if (!boss.Reward && resources_ && !boss.RewardPath.empty())
        boss.Reward = ProgressionRecords::LoadReward(*resources_, boss.RewardPath, &engine_);
    return boss.Reward;
}

void MetaBossService::OpenLevelPanel(const DataMetaBoss& boss) {
    // Comes before the UI check, so the boss becomes current even when there is no window manager
    // to show its panel.
    SelectBoss(boss);
    if (!uiManager_)
        return;
    if (auto* panel = uiManager_->CreateWindow<MetaBossPanel>(WindowId::MetaBossPanel, UIContainerId::None))
        panel->Init(boss, *this);
}

void MetaBossService::GetTickets() {
    MetaBossPersistentData* saved = PersistentData();
    if (!saved || saved->TicketCountADS <= 0 || !ads_)
        return;
    ads_->ShowReward(kPlacement, [this, alive = std::weak_ptr<int>(alive_)](bool success) {
        if (!success || alive.expired())
            return;
        // The entry is fetched and checked again because the state may have changed while the ad
        // was showing. With 0 tickets and 2 ad tickets, a watched ad leaves 1 and 1.
        MetaBossPersistentData* entry = PersistentData();
        if (!entry || entry->TicketCountADS <= 0)
            return;
        ++entry->TicketCount;
        --entry->TicketCountADS;
        updated_.Raise();
    });
}

void MetaBossService::LoadScene() {
    const MetaBossPersistentData* saved = PersistentData();
    // The ticket is only checked here. Win takes it, so a lost fight costs none.
    if (!saved || !saved->IsOpen || saved->TicketCount <= 0) {
        engine::Console::LogWarning("MetaBossService: the boss is locked or out of tickets; no fight");
        return;
    }
    sceneLoader_.Load(SceneName(Saved().CurrentBoss));
}

void MetaBossService::LoadLevel(int action) {
    sceneLoader_.LoadWithAdditive(GameExtensions::GetCurrentLevel(), "Meta", static_cast<AdditiveActionId>(action));
}

void MetaBossService::BackToMeta() {
    LoadLevel(static_cast<int>(AdditiveActionId::Meta));
}

void MetaBossService::GoToSkills() {
    LoadLevel(static_cast<int>(AdditiveActionId::ShowMetaSkillsPanel));
}

void MetaBossService::GoToForge() {
    LoadLevel(static_cast<int>(AdditiveActionId::ShowMetaForgePanel));
}

void MetaBossService::AfterDelay(std::function<void()> open) {
    // The callbacks passed in capture this, so the liveness check has to come before the call.
    GameExtensions::CreateTimer(engine_, kPanelDelay, [open = std::move(open), alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired())
            open();
    });
}

void MetaBossService::Win() {
    MetaBossPersistentData* saved = PersistentData();
    if (!saved || !data_)
        return;
    --saved->TicketCount;
    // Kept before Difficulty is raised below: the reward and the delayed panel must both use the
    // difficulty that was fought, not the next one.
    const int played = saved->Difficulty;
    if (rewardService_)
        rewardService_->GetReward(GetReward(*data_), played);
    AfterDelay([this, played] { OpenVictoryPanel(played); });
    // With a maximum of 10, a win at 9 moves to 10 and a win at 10 stays there. The inner max
    // keeps the upper bound at 1 or more, since std::clamp needs its bounds in order.
    saved->Difficulty = std::clamp(played + 1, 1, std::max(1, data_->MaxDifficultyLevel));
    LeaderboardTaskEvents::UpdateTask(SubTaskId::KillMetaBoss, kKillScore);
    // The subtask service is optional in the context; without it the win still counts for
    // everything above.
    if (auto* subTasks = context_.TryResolve<LevelSubTaskService>()) {
        KillMetaBossSubTaskData record;
        record.TaskId = SubTaskId::KillMetaBoss;
        record.MetaBossType = data_->Type;
        subTasks->SubTaskCallbackHandler(record);
    }
}

void MetaBossService::Lose() {
    AfterDelay([this] { OpenDefeatPanel(); });
}

void MetaBossService::GetPreviousRewards() {
    MetaBossPersistentData* saved = PersistentData();
    if (!saved || !data_ || saved->Difficulty <= 1 || saved->TicketCount <= 0) {
        engine::Console::LogWarning("MetaBossService: no sweep below difficulty 2 or without a ticket");
        return;
    }
    --saved->TicketCount;
    // At difficulty 4 the sweep pays for 3 and leaves the saved difficulty at 4, so sweeping never
    // advances the boss.
    const int previous = saved->Difficulty - 1;
    if (rewardService_)
        rewardService_->GetReward(GetReward(*data_), previous);
    OpenVictoryPanel(previous);
    // Raised after the ticket is taken, so listeners read the new count.
    updated_.Raise();
}

void MetaBossService::OpenVictoryPanel(int difficulty) {
    if (!uiManager_ || !data_)
        return;
    // The reward record is fetched here for display; Win and GetPreviousRewards hand the payout to
    // the reward service before they ask for this panel.
    if (auto* panel =
            uiManager_->CreateWindow<MetaBossVictoryPanel>(WindowId::MetaBossVictoryPanel, UIContainerId::None))
        panel->Init(GetReward(*data_), difficulty);
}

void MetaBossService::OpenDefeatPanel() {
    if (!uiManager_)
        return;
    if (auto* panel =
            uiManager_->CreateWindow<MetaBossDefeatPanel>(WindowId::MetaBossDefeatPanel, UIContainerId::None))
        panel->Init(*this);
}

}  // namespace game
