/*
 * Runs the weekly league for a scene on top of a record owned by the Firebase backend, which is
 * read and changed in place through CurrentData. Initialize subscribes to shields and
 * connectivity, then waits for the backend before starting the countdown. Near the end of the
 * countdown a sync is requested; at zero the button goes away and the service listens for an
 * updated record, whose arrival starts the next countdown. Score lives in the wallet as shields,
 * so a score change reaches ranks and the weekly target through the wallet's event.
 */
#include "online/leaderboard/LeaderboardService.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/enums/HUDElementId.h"
#include "infrastructure/enums/UIContainerDiffId.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/leaderboard/screens/LeaderboardPanel.h"
#include "online/leaderboard/screens/LeaderboardPlayerInfoPanel.h"
#include "progression/ProgressionRecords.h"
#include "progression/rewards/RewardService.h"

namespace game {

using engine::Console;

// Stores the dependencies and nothing more; subscriptions and the countdown wait for Initialize.
// Those passed as pointers may be null and are tested before use, while the references must
// outlive the service.
LeaderboardService::LeaderboardService(FirebaseServicesManager& firebase, RewardService* rewards,
                                       CustomizeService* customize, MetaUIManager* metaUI, WalletService& wallet,
                                       InternetConnectionService& internet, engine::Engine& engine,
                                       engine::ResourceStore* resources, bool showButton)
    : firebase_(firebase),
      rewards_(rewards),
      customize_(customize),
      metaUI_(metaUI),
      wallet_(wallet),
      internet_(internet),
      engine_(engine),
      resources_(resources),
      _showButton(showButton) {}

// Covers destruction without Dispose. After a Dispose the handle is already empty and this does
// nothing.
LeaderboardService::~LeaderboardService() {
    if (game::ReverseTimer* timer = ReverseTimer_.Get())
        timer->Stop(false);
}

FirebaseLeaderboardService& LeaderboardService::Backend() const {
    return firebase_.LeaderboardService();
}

void LeaderboardService::Initialize() {
    // At level index 3 the method leaves here: there are no subscriptions and no countdown, and
    // active_ stays false, so Dispose has nothing to undo.
    if (GameExtensions::GetCurrentLevelIndex() < kFirstLeagueLevel)
        return;
    active_ = true;
    // The callbacks capture `this`, so the subscriptions are kept as members and released in
    // Dispose.
    shieldsChanged_ = wallet_.ShieldsChanged().Subscribe([this](double value) { OnScoreChanged(value); });
    internetChanged_ = internet_.OnInternetChanged().Subscribe(
        [this](bool online) { InternetConnectionServiceOnOnInternetChanged(online); });
    // Started inside the scene's task scope, so it ends with the scene.
    (void)InitializeAsync();
}

engine::Task<void> LeaderboardService::InitializeAsync() {
    try {
        co_await firebase_.Initialization();
    } catch (const std::exception&) {
        // The backend start-up has logged its failure: no league clock this run.
        co_return;
    }
    InitTimer();
}

// The active_ test also makes a second call harmless. Events are cut off before the timer stops,
// so no late event can start a new countdown.
void LeaderboardService::Dispose() {
    if (!active_)
        return;
    shieldsChanged_.Reset();
    internetChanged_.Reset();
    leaderboardUpdated_.Reset();
    if (game::ReverseTimer* timer = ReverseTimer_.Get())
        timer->Stop(false);
    ReverseTimer_ = {};
    active_ = false;
}

// Null when the backend holds no record, which callers must test. Writes through the pointer
// change the backend's own record.
LeaderboardData* LeaderboardService::CurrentData() const {
    return Backend().CurrentLeaderboardData();
}

const DataLeaderboard& LeaderboardService::GetDataLeaderboard() const {
    return Backend().GetDataLeaderboard();
}

// With no record the index is taken as 0, so the first league's data is still available for
// display.
const LeaderboardLeagueData* LeaderboardService::CurrentLeagueData() const {
    const LeaderboardData* record = CurrentData();
    const int index = record ? record->leagueIndex : 0;
    if (const LeaderboardLeagueData* league = GetDataLeaderboard().League(index))
        return league;
    Console::LogError(fmt::format("LeaderboardService: no league {0} in the league data, league 0 is shown", index));
    return GetDataLeaderboard().League(0);
}

int LeaderboardService::LeagueIndex() const {
    const LeaderboardData* r = CurrentData();
    return r ? r->leagueIndex : 0;
}
int LeaderboardService::PrevLeagueIndex() const {
    const LeaderboardData* r = CurrentData();
    return r ? r->prevLeagueIndex : 0;
}
// Without a record the result is -1, not 0 as in the neighbouring getters, so it cannot be taken
// for a place.
int LeaderboardService::PrevRank() const {
    const LeaderboardData* r = CurrentData();
    return r ? r->prevRank : -1;
}
int LeaderboardService::ScoreRewardIndex() const {
    const LeaderboardData* r = CurrentData();
    return r ? r->scoreRewardIndex : 0;
}
int LeaderboardService::ScoreRewardState() const {
    const LeaderboardData* r = CurrentData();
    return r ? r->scoreRewardState : 0;
}
double LeaderboardService::Score() const {
    const LeaderboardData* r = CurrentData();
    return r ? r->score : 0;
}
int LeaderboardService::CurrentDay() const {
    return Backend().CurrentDay();
}
const std::optional<std::vector<LeaderboardEntry>>& LeaderboardService::AllPlayers() const {
    return Backend().AllPlayers();
}
game::ReverseTimer* LeaderboardService::ReverseTimer() const {
    return ReverseTimer_.Get();
}

// The rank is the position in the backend's list plus one, so it depends on the list being ordered
// best first. In a list of three, the second row gives 2, and a player not in it gets 4, just
// behind the last. With no list or an empty one the rank is 1.
int LeaderboardService::GetRank() const {
    const auto& players = AllPlayers();
    if (!players || players->empty())
        return 1;
    const std::optional<std::string> userId = firebase_.AuthenticationService().UserId();
    for (size_t i = 0; i < players->size(); ++i) {
        // The user id is tested first because nobody may be signed in, in which case no row can
        // match.
        if (userId && (*players)[i].Leaderboard.userId == userId)
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(players->size()) + 1;
}

// The condition behind the HUD badge: an unpaid place reward or a finished task. The weekly
// target's item does not count here.
bool LeaderboardService::HasLeagueReward() const {
    const LeaderboardData* record = CurrentData();
    if (!record)
        return false;
    return record->claimRankReward || HasReward();
}

bool LeaderboardService::HasReward() const {
    const LeaderboardData* record = CurrentData();
    if (!record)
        return false;
    for (const LeaderboardTaskPersistentData& task : record->tasksInfo) {
        // Days outside 0 to 6 are skipped, so a stray stored task cannot light the badge.
        if (task.day >= 0 && task.day < kDays && task.state == SubtaskState::Reward)
            return true;
    }
    return false;
}

bool LeaderboardService::DayHasReward(int day) const {
    for (const LeaderboardTaskPersistentData* task : GetDayTasks(day)) {
        if (task->state == SubtaskState::Reward)
            return true;
    }
    return false;
}

// The pointers lead to the stored tasks, which lets UpdateTaskState change the record through
// them.
std::vector<LeaderboardTaskPersistentData*> LeaderboardService::GetDayTasks(int day) const {
    return Backend().GetTasksForDay(day);
}

void LeaderboardService::AddScore(double value) {
    // Written as a negation so that NaN is refused along with zero and negative amounts.
    if (!(value > 0))
        return;
    wallet_.SetCurrentShields(wallet_.CurrentShields() + value);
}

// Adds one step to the unfinished tasks of this kind. Failures are logged here instead of reaching
// the gameplay code that reports the step.
void LeaderboardService::IncrementTask(SubTaskId kind) {
    const std::string name(engine::EnumToString(kind));
    try {
        LeaderboardData* record = CurrentData();
        if (!record)
            throw engine::TaskError("no league record");
        if (record->tasksInfo.empty()) {
            Console::LogWarning("No tasks found");
            return;
        }
        const LeaderboardLeagueData* league = CurrentLeagueData();
        if (!league)
            throw engine::TaskError("no league data");
        // Every stored day counts: an unfinished task of an earlier day still progresses.
        for (LeaderboardTaskPersistentData& task : record->tasksInfo) {
            // The stored day indexes the league's table, so it is checked first; a day the current
            // league does not have is skipped.
            if (task.day < 0 || task.day >= static_cast<int>(league->DaysData.size()))
                continue;
            const LeaderboardTaskData* data = league->DaysData[static_cast<size_t>(task.day)].GetTaskData(task.index);
            if (!data || data->TaskId != kind || task.state == SubtaskState::Reward ||
                task.state == SubtaskState::Complete)
                continue;
            ++task.value;
            // With a quantity of 3, the third step brings the value to 3 and the task to Reward;
            // further steps then skip it and the value stays at 3. Using >= also finishes a task
            // whose stored value is already past the quantity.
            if (task.value >= data->Quantity) {
                task.state = SubtaskState::Reward;
                Console::Log(fmt::format("Task {0} completed! Ready to claim reward", name));
            }
            Console::Log(fmt::format("Task {0} progress: {1}/{2}", name, task.value, data->Quantity));
        }
    } catch (const std::exception& e) {
        Console::LogError(fmt::format("Error incrementing task {0}: {1}", name, e.what()));
    }
}

// Takes only the day and index from the argument and looks up the stored task, so the state that
// decides the payment is the record's, not the caller's copy.
void LeaderboardService::GetReward(const LeaderboardTaskPersistentData& claimed) {
    const int day = claimed.day, index = claimed.index;
    LeaderboardData* record = CurrentData();
    const LeaderboardLeagueData* league = CurrentLeagueData();
    if (!record || !league)
        return;
    LeaderboardTaskPersistentData* task = nullptr;
    for (LeaderboardTaskPersistentData& stored : record->tasksInfo) {
        if (stored.day == day && stored.index == index) {
            task = &stored;
            break;
        }
    }
    // A second tap finds the task Complete and pays nothing.
    if (!task || task->state != SubtaskState::Reward) {
        Console::LogWarning(fmt::format("Task not found: Day {0}, Index {1}", day, index));
        return;
    }
    // The rewards come from the league data, not from the record. If the day or index has no entry
    // there, nothing is paid, but the task is still closed below.
    if (day >= 0 && day < static_cast<int>(league->DaysData.size())) {
        if (const LeaderboardTaskData* data = league->DaysData[static_cast<size_t>(day)].GetTaskData(index))
            PayRewards(data->Rewards);
    }
    UpdateTaskState(day, index, SubtaskState::Complete);
}

// Sets the state with no check of the transition; paying and the test for Reward belong to
// GetReward.
void LeaderboardService::UpdateTaskState(int day, int index, SubtaskState state) {
    for (LeaderboardTaskPersistentData* task : GetDayTasks(day)) {
        if (task->index != index)
            continue;
        Console::Log(fmt::format("Found task: Day {0}, Index {1}. State: {2} -> {3}", day, index,
                                 engine::EnumToString(task->state), engine::EnumToString(state)));
        task->state = state;
        return;
    }
    Console::LogWarning(fmt::format("Task not found: Day {0}, Index {1}", day, index));
}

const DataItem* LeaderboardService::WeeklyRewardItem() const {
    const LeaderboardLeagueData* league = CurrentLeagueData();
    if (!league || !customize_)
        return nullptr;
    // The record's index selects the entry in the league's target list, and None means there is no
    // item to show.
    const ItemType type = league->LeaderboardWeeklyRewardData.GetDataItem(ScoreRewardIndex());
    if (type == ItemType::None)
        return nullptr;
    return customize_->GetItem(type);
}

void LeaderboardService::GetWeeklyReward(const DataItem& item) {
    LeaderboardData* record = CurrentData();
    // scoreRewardState 1 means the target is reached and unclaimed, 2 means claimed. Requiring 1
    // here and setting 2 below keeps a repeated tap from adding the item again.
    if (!record || record->scoreRewardState != 1 || !customize_)
        return;
    customize_->AddNewItem(item, false);
    record->scoreRewardState = 2;
}

void LeaderboardService::UpdateWeeklyRewardState(int state) {
    if (LeaderboardData* record = CurrentData())
        record->scoreRewardState = state;
}

std::vector<std::string> LeaderboardService::GetRewardsForRank(int rank, int leagueIndex) const {
    const LeaderboardLeagueData* league = GetDataLeaderboard().League(leagueIndex);
    if (!league)
        return {};
    for (const LeaderboardPlaceRewardData& band : league->PlaceRewardData) {
        // Both ends count: with bands 1-1 and 2-3, rank 3 gets the second band's rewards and rank
        // 4 gets none.
        if (band.FromPlace <= rank && rank <= band.ToPlace)
            return band.DataRewards;
    }
    return {};
}

bool LeaderboardService::ApplyRankRewards() {
    LeaderboardData* record = CurrentData();
    // The flag marks an unpaid place reward and is cleared after payment, so a later call stops
    // here.
    if (!record || !record->claimRankReward)
        return false;
    // An unknown previous league has no bands: nothing is paid and the flag stays.
    const std::vector<std::string> rewards = GetRewardsForRank(record->prevRank, record->prevLeagueIndex);
    if (rewards.empty())
        return false;
    PayRewards(rewards);
    // The popup is optional: without a window manager, or if no window is created, the reward
    // still counts as paid. It shows the league the player is in now, while the rewards were
    // looked up by the previous one.
    if (metaUI_) {
        if (auto* popup = metaUI_->CreateWindow<LeaderboardNewLeaguePanel>(WindowId::LeaderboardNewLeaguePanel,
                                                                            UIContainerId::None))
            popup->Init(record->leagueIndex, rewards);
    }
    record->claimRankReward = false;
    return true;
}

void LeaderboardService::OpenPlayerInfoPanel(const LeaderboardEntry& row) {
    if (!metaUI_)
        return;
    if (auto* panel = metaUI_->CreateWindow<LeaderboardPlayerInfoPanel>(WindowId::LeaderboardPlayerInfoPanel,
                                                                        UIContainerId::None))
        panel->Init(row);
}

void LeaderboardService::PayRewards(const std::vector<std::string>& paths) {
    if (!resources_ || !rewards_)
        return;
    for (const std::string& path : paths) {
        // A path that yields no reward is skipped and the remaining ones are still paid.
        if (std::shared_ptr<DataReward> reward = ProgressionRecords::LoadReward(*resources_, path, &engine_))
            rewards_->GetReward(reward);
    }
}

void LeaderboardService::UpdateRanks() {
    Backend().UpdateRanks();
}

// Starts or restarts the countdown from the time the backend's time service gives. It runs after
// start-up, on reconnecting and after a new record arrives, so it has to cope with a countdown
// already running.
void LeaderboardService::InitTimer() {
    const float seconds =
        static_cast<float>(std::chrono::duration<double>(firebase_.TimeService().TimeSpan()).count());
    // The old countdown is stopped before its handle is replaced; otherwise it would go on calling
    // back alongside the new one.
    if (game::ReverseTimer* running = ReverseTimer_.Get())
        running->Stop(false);
    // With 250 seconds left the flag starts as true and no early sync follows; with 1000 left it
    // starts as false and the sync comes once 300 remain.
    _preSyncTriggered = seconds <= PRE_SYNC_TIME;
    // The callbacks may outlive the service. lifetime_ is released with the service's members, so
    // an expired pointer tells them not to touch `this`.
    std::weak_ptr<char> alive = lifetime_;
    game::ReverseTimer& timer = GameExtensions::CreateCountdownTimer(
        engine_, seconds,
        [this, alive] {
            if (!alive.expired())
                TimerComplete();
        },
        {},
        [this, alive] {
            if (!alive.expired())
                OnTimerUpdated();
        },
        false);
    ReverseTimer_ = engine::Handle<game::ReverseTimer>(&timer);
    // Comes after the handle is set, because the button reads ReverseTimer() when it starts.
    ShowButtonElement();
}

void LeaderboardService::ShowButtonElement() {
    if (!_showButton || !metaUI_)
        return;
    // An existing button is replaced, not kept: it took its timer at Start and would still point
    // to the stopped one.
    if (metaUI_->GetHUDElement(HUDElementId::LeaderboardButton))
        metaUI_->DestroyHUDElement(HUDElementId::LeaderboardButton);
    metaUI_->CreateHUDElement(HUDElementId::LeaderboardButton, nullptr, UIContainerDiffId::Main);
}

void LeaderboardService::DestroyButton() {
    if (!_showButton || !metaUI_)
        return;
    if (metaUI_->GetHUDElement(HUDElementId::LeaderboardButton))
        metaUI_->DestroyHUDElement(HUDElementId::LeaderboardButton);
}

void LeaderboardService::OnTimerUpdated() {
    const game::ReverseTimer* timer = ReverseTimer_.Get();
    // Runs on timer updates, so the flag limits the sync to one request per countdown.
    if (_preSyncTriggered || !timer || timer->RemainingSeconds() > PRE_SYNC_TIME)
        return;
    _preSyncTriggered = true;
    (void)firebase_.LeaderboardService().SyncLeaderboardDataAsync();
}

// The week is over: the next countdown waits for the updated record, and the button stays away
// until InitTimer shows it again.
void LeaderboardService::TimerComplete() {
    // Subscribing before StartListening keeps an update that comes at once from being missed, and
    // the Active test prevents a second subscription.
    if (!leaderboardUpdated_.Active()) {
        leaderboardUpdated_ = Backend().OnLeaderboardUpdated().Subscribe(
            [this](const LeaderboardData& record) { LeaderboardServiceOnOnLeaderboardUpdated(record); });
    }
    Backend().StartListening();
    if (metaUI_ && metaUI_->GetHUDElement(HUDElementId::LeaderboardButton))
        metaUI_->DestroyHUDElement(HUDElementId::LeaderboardButton);
}

// A one-time reaction: the subscription is dropped so that later updates of the record do not
// restart the countdown. TimerComplete subscribes again at the next week's end.
void LeaderboardService::LeaderboardServiceOnOnLeaderboardUpdated(const LeaderboardData&) {
    InitTimer();
    leaderboardUpdated_.Reset();
}

void LeaderboardService::InternetConnectionServiceOnOnInternetChanged(bool online) {
    if (!online) {
        // Going offline removes the button but leaves the countdown running; coming back online
        // reads the time again and rebuilds both.
        DestroyButton();
        return;
    }
    // No countdown before the backend has started up: there is no user yet.
    const engine::Task<bool> started = firebase_.Initialization();
    // A start-up still in progress is left alone, since InitializeAsync starts the countdown when
    // it finishes.
    if (started.IsDone() && !started.IsFaulted())
        InitTimer();
}

// The event's value is ignored and the wallet is read instead. With a target of 100, 99 shields
// change nothing beyond the ranks, while 100 makes the item claimable.
void LeaderboardService::OnScoreChanged(double) {
    UpdateRanks();
    LeaderboardData* record = CurrentData();
    const LeaderboardLeagueData* league = CurrentLeagueData();
    if (!record || !league || league->LeaderboardWeeklyRewardData.Score > wallet_.CurrentShields())
        return;
    // A target already reached or claimed keeps its state, so further shields cannot reopen a
    // claimed item.
    if (record->scoreRewardState == 1 || record->scoreRewardState == 2)
        return;
    record->scoreRewardState = 1;
}

}  // namespace game
