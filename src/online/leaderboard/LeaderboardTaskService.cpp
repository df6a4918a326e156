/*
 * Turns reports from the static events into league and profile calls for as long as its
 * subscriptions are held. Initialize takes them and Dispose drops them.
 */
#include "online/leaderboard/LeaderboardTaskService.h"

#include "infrastructure/shared/GameExtensions.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "online/profile/ProfileService.h"

namespace game {

void LeaderboardTaskService::Initialize() {
    // The level is read once: reaching it later starts nothing until Initialize runs again.
    if (GameExtensions::GetCurrentLevelIndex() < LeaderboardService::kFirstLeagueLevel)
        return;
    taskUpgraded_ = LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
        [this](SubTaskId kind, double score) { HandleGameEvent(kind, score); });
    // The callbacks below use profile_ unchecked, so they are added only when it exists.
    if (!profile_)
        return;
    itemUpdate_ = LeaderboardTaskEvents::OnItemUpdate().Subscribe([this](const DataItem&) { profile_->UpdateItems(); });
    metaItemUpdate_ =
        LeaderboardTaskEvents::OnMetaItemUpdate().Subscribe([this](const DataEquip&) { profile_->UpdateMetaItems(); });
}

void LeaderboardTaskService::Dispose() {
    taskUpgraded_.Reset();
    itemUpdate_.Reset();
    metaItemUpdate_.Reset();
}

void LeaderboardTaskService::HandleGameEvent(SubTaskId kind, double score) {
    leaderboard_.AddScore(score);
    leaderboard_.IncrementTask(kind);
}

}  // namespace game
