#pragma once

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/SubTaskId.h"

namespace game {

class LeaderboardService;

// The hub's listener in a league scene: a report adds its score to the league and counts the
// day's tasks of its kind. Listens only from the fourth core level on. Main thread.
class LeaderboardTaskService : public engine::IInitializable, public engine::IDisposable {
public:
    explicit LeaderboardTaskService(LeaderboardService& leaderboard) : leaderboard_(leaderboard) {}

    void Initialize() override;
    void Dispose() override;

    bool Listening() const { return taskUpgraded_.Active(); }
    void HandleGameEvent(SubTaskId kind, double score);

private:
    LeaderboardService& leaderboard_;
    engine::Subscription taskUpgraded_;
};

}  // namespace game
