#include "online/leaderboard/LeaderboardTaskService.h"

#include "infrastructure/shared/GameExtensions.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

void LeaderboardTaskService::Initialize() {
    if (GameExtensions::GetCurrentLevelIndex() < LeaderboardService::kFirstLeagueLevel)
        return;
    taskUpgraded_ = LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
        [this](SubTaskId kind, double score) { HandleGameEvent(kind, score); });
}

void LeaderboardTaskService::Dispose() {
    taskUpgraded_.Reset();
}

void LeaderboardTaskService::HandleGameEvent(SubTaskId kind, double score) {
    leaderboard_.AddScore(score);
    leaderboard_.IncrementTask(kind);
}

}  // namespace game
