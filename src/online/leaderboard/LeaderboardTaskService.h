#pragma once

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/SubTaskId.h"

namespace game {

class LeaderboardService;
class ProfileService;

// The hub's listener in a league scene: a report adds its score to the league and counts the
// day's tasks of its kind; a worn item or equipment refreshes the profile's snapshot. Listens only
// from the fourth core level on. Main thread.
class LeaderboardTaskService : public engine::IInitializable, public engine::IDisposable {
public:
    // Without a profile service (a scene without one) the snapshots are left alone.
    LeaderboardTaskService(LeaderboardService& leaderboard, ProfileService* profile)
        : leaderboard_(leaderboard), profile_(profile) {}

    void Initialize() override;
    void Dispose() override;

    bool Listening() const { return taskUpgraded_.Active(); }
    void HandleGameEvent(SubTaskId kind, double score);

private:
    LeaderboardService& leaderboard_;
    ProfileService* profile_;
    engine::Subscription taskUpgraded_;
    engine::Subscription itemUpdate_;
    engine::Subscription metaItemUpdate_;
};

}  // namespace game
