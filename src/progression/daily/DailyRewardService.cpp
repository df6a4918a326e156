/*
 * Moves the player through a cycle of daily rewards kept in the save data. Each day goes from None
 * to Progress, then Reward, then Complete: Advance makes the first two moves and TryGetReward the
 * last. Init restores or restarts the cycle and calls CheckTime, which starts a countdown or, if
 * the end time has passed, goes straight to OnTimerComplete. That unlocks a day, sets the next end
 * time and calls CheckTime again, so the two keep the timer going.
 */
#include "progression/daily/DailyRewardService.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/bootstrap/DailyResetFlags.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "progression/ProgressionRecords.h"
#include "progression/guides/GuideService.h"
#include "progression/rewards/RewardService.h"

namespace game {

namespace {

// Loads the record and turns its reward paths and icon names into usable objects. Failure gives an
// empty record, never null, so callers can read RewardConfig without a test.
std::shared_ptr<const DataDailyRewards> LoadRecord(engine::ResourceStore* resources, engine::Engine& engine) {
    const std::string path(AssetPath::DataDailyRewards);
    std::shared_ptr<DataDailyRewards> record;
    if (resources && resources->Exists(path + ".json"))
        record = std::dynamic_pointer_cast<DataDailyRewards>(resources->ReadTagged(path + ".json"));
    if (!record) {
        if (resources)
            engine::Console::LogError("DailyRewardService: '" + path +
                                      "' holds no daily reward record; no days");
        return std::make_shared<DataDailyRewards>();
    }
    for (DailyRewardConfig& day : record->RewardConfig) {
        for (const std::string& reward : day.RewardPaths)
            day.Rewards.push_back(ProgressionRecords::LoadReward(*resources, reward, &engine));
        for (const std::string& icon : day.IconNames)
            day.Icons.push_back(resources->FindSprite(icon));
    }
    return record;
}

bool Unlockable(SubtaskState state) {
    return state == SubtaskState::Progress || state == SubtaskState::None;
}

}  // namespace

DailyRewardService::DailyRewardService(RewardService& rewardService, engine::Engine& engine,
                                       MetaUIManager* metaUIManager, engine::ResourceStore* resources)
    : _rewardService(rewardService),
      engine_(engine),
      _metaUIManager(metaUIManager),
      _dailyRewards(LoadRecord(resources, engine)) {}

// The timer's callback captures this, so a running timer is stopped here.
DailyRewardService::~DailyRewardService() {
    if (game::ReverseTimer* timer = _reverseTimer.Get())
        timer->Stop(false);
}

// Returns a reference into the saved data, so changes to it go directly into the storage.
DailyRewardPersistentData& DailyRewardService::PersistentData() {
    return SaveLoadService::Storage().GeneralData->DailyRewardPersistentData;
}

// A day past the end of the saved list counts as None, which covers a list still empty or shorter
// than the cycle.
SubtaskState DailyRewardService::StateOf(const DailyRewardPersistentData& data, size_t day) {
    return day < data.States.size() ? data.States[day] : SubtaskState::None;
}

// Does nothing until the tutorial step is passed.
void DailyRewardService::Init() {
    if (!GuideService::CheckStep(TutorialType::ShowRenovateWidget))
        return;
    DailyRewardPersistentData& data = PersistentData();
    DateTimeExtensions::SetEndTimeTomorrow(data.Time, engine_.WallClock());
    // Also true for an empty list, where clearing changes nothing. A finished cycle starts over
    // here and not at the moment of the last claim.
    if (IsAllComplete())
        data.States.clear();
    if (data.States.empty()) {
        const size_t days = _dailyRewards->RewardConfig.size();
        data.States.assign(days, SubtaskState::None);
        // Only the very first cycle opens with a reward ready. With 3 days it begins as Reward,
        // Progress, None after the Advance below; a later cycle begins as Progress, None, None and
        // has to wait for the timer.
        if (days > 0 && data.FirstTime)
            data.States.front() = SubtaskState::Reward;
        data.FirstTime = false;
    }
    Advance(SubtaskState::Progress);
    CheckTime();
    if (HasReward() && _metaUIManager)
        _metaUIManager->TryCreateWindow(WindowId::DailyRewardPanel, UIContainerId::None);
}

// Sets the first day that is Progress or None, passing over Reward and Complete. Setting Progress
// again on a day already in Progress changes nothing, so Init can repeat it. Returns false when no
// such day is left.
bool DailyRewardService::Advance(SubtaskState state) {
    DailyRewardPersistentData& data = PersistentData();
    const auto it = std::find_if(data.States.begin(), data.States.end(), Unlockable);
    if (it == data.States.end())
        return false;
    *it = state;
    return true;
}

void DailyRewardService::CheckTime() {
    const int64_t left = DateTimeExtensions::SecondsLeft(PersistentData().Time, engine_.WallClock());
    if (left > 0) {
        if (game::ReverseTimer* old = _reverseTimer.Get())
            old->Stop(false);
        game::ReverseTimer& timer = GameExtensions::CreateCountdownTimer(
            engine_, static_cast<float>(left), std::weak_ptr<const void>(lifetime_), [this] {
                // Emptied first because OnTimerComplete leads back to CheckTime, which would
                // otherwise stop the very timer that is calling.
                _reverseTimer = {};
                OnTimerComplete();
            });
        _reverseTimer = engine::Handle<game::ReverseTimer>(&timer);
    } else {
        OnTimerComplete();
    }
}

void DailyRewardService::OnTimerComplete() {
    // The day in Progress becomes Reward, and the Advance below puts the next one in Progress:
    // Reward, Progress, None turns into Reward, Reward, Progress. An unclaimed day stays
    // claimable.
    Advance(SubtaskState::Reward);
    DailyRewardPersistentData& data = PersistentData();
    // The expired time is emptied before the new one is set, and CheckTime then counts down to it.
    data.Time.clear();
    DateTimeExtensions::SetEndTimeTomorrow(data.Time, engine_.WallClock());
    CheckTime();
    Advance(SubtaskState::Progress);
    // Raised after both moves, so listeners that read GetState see the new states.
    Completed.Raise();
    DailyResetFlags::AddFlags();
}

// Gives out all days that are in Reward, not just one, so days left unclaimed are collected
// together. Marking them Complete keeps a second call from paying again.
void DailyRewardService::TryGetReward() {
    DailyRewardPersistentData& data = PersistentData();
    const auto& days = _dailyRewards->RewardConfig;
    for (size_t i = 0; i < days.size() && i < data.States.size(); ++i) {
        if (data.States[i] != SubtaskState::Reward)
            continue;
        for (const auto& reward : days[i].Rewards)
            _rewardService.GetReward(reward);
        data.States[i] = SubtaskState::Complete;
    }
}

// A None day, or one without a saved state, ends up as Stop; a claimed day gives the button type
// None, which is not the same as the day state None.
ButtonStateType DailyRewardService::GetState(size_t day) const {
    switch (StateOf(PersistentData(), day)) {
        case SubtaskState::Progress:
            return ButtonStateType::Inactive;
        case SubtaskState::Reward:
            return ButtonStateType::Active;
        case SubtaskState::Complete:
            return ButtonStateType::None;
        case SubtaskState::None:
            break;
    }
    return ButtonStateType::Stop;
}

bool DailyRewardService::HasReward() const {
    const auto& states = PersistentData().States;
    return std::find(states.begin(), states.end(), SubtaskState::Reward) != states.end();
}

bool DailyRewardService::IsAllComplete() const {
    const auto& states = PersistentData().States;
    return std::all_of(states.begin(), states.end(),
                       [](SubtaskState s) { return s == SubtaskState::Complete; });
}

// Closes the window if the manager has one under this id, and otherwise does nothing.
void DailyRewardService::ClosePanel() {
    if (!_metaUIManager)
        return;
    if (WindowBase* panel = _metaUIManager->GetWindow(WindowId::DailyRewardPanel))
        panel->Close();
}

}  // namespace game
