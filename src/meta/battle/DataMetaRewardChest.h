#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/RecordTypes.h"
#include "infrastructure/enums/ChestType.h"
#include "progression/rewards/DataReward.h"

namespace engine {
class IRandom;
}

namespace game {

// One chest the arena offers after a win: its look, its rewards and whether taking it needs a
// rewarded ad.
class DataMetaRewardChest : public engine::TaggedRecord {
public:
    game::ChestType ChestType = game::ChestType::Small_Box;
    // The reward records by path; the loader fills Rewards.
    std::vector<std::string> RewardPaths;
    std::vector<std::shared_ptr<DataReward>> Rewards;
    bool UseAds = false;

    // Every reward may roll its amount.
    void Init(engine::IRandom& random);

    template <class V>
    void Visit(V& v) {
        v("chestType", ChestType);
        v("rewards", RewardPaths);
        v("useAds", UseAds);
    }
};

}  // namespace game
