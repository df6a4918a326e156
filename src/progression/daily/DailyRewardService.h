#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/enums/ButtonStateType.h"
#include "infrastructure/enums/SubtaskState.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "progression/daily/DataDailyRewards.h"

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace game {

class MetaUIManager;
class RewardService;
struct DailyRewardPersistentData;

// The arena's daily reward cycle: one day unlocks at each local midnight, every unlocked day is
// claimed by one tap, and a finished cycle starts again at the next arena start. The midnight also
// raises the daily reset of the boss tickets.
class DailyRewardService {
public:
    // Without resources (or a record in them) the cycle has no days.
    DailyRewardService(RewardService& rewardService, engine::Engine& engine, MetaUIManager* metaUIManager,
                       engine::ResourceStore* resources);
    // Takes the countdown along: the next arena start rebuilds it from the save.
    ~DailyRewardService();
    DailyRewardService(const DailyRewardService&) = delete;
    DailyRewardService& operator=(const DailyRewardService&) = delete;

    void Init();
    // Grants every claimable day, in day order.
    void TryGetReward();
    ButtonStateType GetState(size_t day) const;
    bool HasReward() const;
    bool IsAllComplete() const;
    void ClosePanel();

    const DataDailyRewards& DailyRewards() const { return *_dailyRewards; }
    static DailyRewardPersistentData& PersistentData();
    // The countdown to the coming midnight; none before Init or without the guide step.
    game::ReverseTimer* ReverseTimer() const { return _reverseTimer.Get(); }

    // After each midnight unlock.
    engine::Event<> Completed;

    // A day with no saved state (the cycle grew since it was filled) is locked.
    static SubtaskState StateOf(const DailyRewardPersistentData& data, size_t day);

private:
    void CheckTime();
    void OnTimerComplete();
    // The first locked or next day becomes `state`; false when there is none.
    bool Advance(SubtaskState state);

    RewardService& _rewardService;
    engine::Engine& engine_;
    MetaUIManager* _metaUIManager;
    std::shared_ptr<const DataDailyRewards> _dailyRewards;
    engine::Handle<game::ReverseTimer> _reverseTimer;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
