#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/RecordTypes.h"
#include "engine/resources/Sprite.h"

namespace game {

class DataReward;

// One day of the cycle: its rewards (the panel shows the first; the last day's big widget also the
// second) and their icons in the same order. The file names rewards by path and icons by sprite
// name; the loader resolves both.
struct DailyRewardConfig {
    std::vector<std::string> RewardPaths;
    std::vector<std::string> IconNames;
    std::vector<std::shared_ptr<DataReward>> Rewards;
    std::vector<const engine::Sprite*> Icons;

    template <class V>
    void Visit(V& v) {
        v("Rewards", RewardPaths);
        v("Icons", IconNames);
    }
};

// The daily reward cycle: the panel's title and one entry per day, in day order.
class DataDailyRewards : public engine::TaggedRecord {
public:
    std::string WindowName;
    std::vector<DailyRewardConfig> RewardConfig;

    template <class V>
    void Visit(V& v) {
        v("WindowName", WindowName);
        v("RewardConfig", RewardConfig);
    }
};

}  // namespace game
