#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/SubTaskId.h"
#include "infrastructure/enums/SubtaskState.h"
#include "infrastructure/save/records/LeaderboardData.h"
#include "online/leaderboard/DataLeaderboard.h"
#include "online/leaderboard/FirebaseLeaderboardService.h"

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace game {

class CustomizeService;
class DataItem;
class DataReward;
class FirebaseServicesManager;
class InternetConnectionService;
class MetaUIManager;
class RewardService;
class ReverseTimer;
class WalletService;

// The scene's side of the weekly league over the record the backend owner keeps: score, rank, the
// day's tasks and their claims, the weekly target, the rank reward, and the week's countdown with
// its HUD button. Acts only from the fourth core level on. Main thread.
class LeaderboardService : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr float PRE_SYNC_TIME = 300;
    static constexpr int kFirstLeagueLevel = 4;
    static constexpr int kDays = 7;

    // `metaUI` is none where the scene has no arena window manager; without `rewards` or `resources`
    // nothing is paid.
    LeaderboardService(FirebaseServicesManager& firebase, RewardService* rewards, CustomizeService* customize,
                       MetaUIManager* metaUI, WalletService& wallet, InternetConnectionService& internet,
                       engine::Engine& engine, engine::ResourceStore* resources, bool showButton);
    ~LeaderboardService() override;

    void Initialize() override;
    void Dispose() override;

    // Whether the scene's level lets the league act (checked at Initialize).
    bool Active() const { return active_; }
    bool ShowButton() const { return _showButton; }

    LeaderboardData* CurrentData() const;
    const DataLeaderboard& GetDataLeaderboard() const;
    // League 0, with an error line, for a league the data does not hold; none without leagues.
    const LeaderboardLeagueData* CurrentLeagueData() const;
    int LeagueIndex() const;
    int PrevLeagueIndex() const;
    int PrevRank() const;
    int ScoreRewardIndex() const;
    int ScoreRewardState() const;
    double Score() const;
    int CurrentDay() const;
    const std::optional<std::vector<LeaderboardEntry>>& AllPlayers() const;
    int Rank() const { return GetRank(); }
    game::ReverseTimer* ReverseTimer() const;

    int GetRank() const;
    bool HasLeagueReward() const;
    bool HasReward() const;
    bool DayHasReward(int day) const;
    std::vector<LeaderboardTaskPersistentData*> GetDayTasks(int day) const;

    void AddScore(double value);
    void IncrementTask(SubTaskId kind);
    // Claims a task in Reward: pays its rewards and marks it Complete.
    void GetReward(const LeaderboardTaskPersistentData& task);
    // Marks the stored task of that day and index.
    void UpdateTaskState(int day, int index, SubtaskState state);
    // Claims the weekly target's item while the target is reached (state 1).
    void GetWeeklyReward(const DataItem& item);
    void UpdateWeeklyRewardState(int state);
    // Pays the previous week's place reward once and shows it in the new-league popup; false when
    // nothing was paid.
    bool ApplyRankRewards();
    // Another player's window; nothing while one is open.
    void OpenPlayerInfoPanel(const LeaderboardEntry& row);
    // The rewards of the first band of that league holding the place; empty when none does.
    std::vector<std::string> GetRewardsForRank(int rank, int leagueIndex) const;
    void UpdateRanks();
    // The target item of this week; none for an index outside the list.
    const DataItem* WeeklyRewardItem() const;

    // The week clock (public for the HUD button and tests).
    void InitTimer();
    void ShowButtonElement();
    void DestroyButton();

private:
    engine::Task<void> InitializeAsync();
    void OnTimerUpdated();
    void TimerComplete();
    void LeaderboardServiceOnOnLeaderboardUpdated(const LeaderboardData& record);
    void InternetConnectionServiceOnOnInternetChanged(bool online);
    void OnScoreChanged(double value);
    void PayRewards(const std::vector<std::string>& paths);
    FirebaseLeaderboardService& Backend() const;

    FirebaseServicesManager& firebase_;
    RewardService* rewards_;
    CustomizeService* customize_;
    MetaUIManager* metaUI_;
    WalletService& wallet_;
    InternetConnectionService& internet_;
    engine::Engine& engine_;
    engine::ResourceStore* resources_;
    bool _showButton;
    bool active_ = false;
    bool _preSyncTriggered = false;
    engine::Handle<game::ReverseTimer> ReverseTimer_;
    engine::Subscription shieldsChanged_;
    engine::Subscription internetChanged_;
    engine::Subscription leaderboardUpdated_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
