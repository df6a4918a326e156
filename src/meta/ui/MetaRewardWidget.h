#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DataReward;

// One reward of a chest offer: its currency's icon and its amount.
class MetaRewardWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Value;
    // By the currency's number in the game's currency table.
    std::vector<const engine::Sprite*> Sprites;

    virtual void Init(std::shared_ptr<DataReward> reward);
    virtual std::string GetValueText() const;

protected:
    std::shared_ptr<DataReward> _dataReward;
};

}  // namespace game
