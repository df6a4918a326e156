#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/DataReward.h"

namespace game {

// The card of a revealed currency reward: its currency's cropped icon and colours and its amount.
class RewardItemWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Bg;
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Text> Count;

    void Init(std::shared_ptr<DataReward> reward);
    const std::shared_ptr<DataReward>& Reward() const { return _dataReward; }

private:
    std::shared_ptr<DataReward> _dataReward;
};

}  // namespace game
