/*
 * Passes one random source to each loaded reward, skipping null entries.
 */
#include "meta/battle/DataMetaRewardChest.h"

namespace game {

void DataMetaRewardChest::Init(engine::IRandom& random) {
    for (const auto& reward : Rewards) {
        if (reward)
            reward->Init(random);
    }
}

}  // namespace game
