#include "meta/battle/DataMetaRewardChest.h"

namespace game {

void DataMetaRewardChest::Init() {
    for (const auto& reward : Rewards) {
        if (reward)
            reward->Init();
    }
}

}  // namespace game
