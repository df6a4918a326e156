#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The part of the offer window that counts the claims towards the crystal bonus: one checkmark per
// claim since the last bonus.
class InvestorExtraRewardPanel : public engine::Component {
public:
    engine::Handle<engine::Text> CrystalCountText;
    engine::Handle<engine::Text> Description;
    std::vector<engine::Handle<engine::Image>> Checkmarks;

    void Init(int adsCrystalRewardCount, int rewardCount);
};

}  // namespace game
