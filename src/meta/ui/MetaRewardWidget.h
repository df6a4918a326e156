#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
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

class DataRewardChest;

// A reward of a chest offer that may be a chest reward: then it shows how many items the chest
// draws, and its button is where the chest's contents will open.
class MetaRewardChestWidget : public MetaRewardWidget {
public:
    engine::Handle<engine::Button> Button;

    void Init(std::shared_ptr<DataReward> reward) override;
    std::string GetValueText() const override;
    // The shop's chest-contents panel joins here (shop).
    void ShowInfo() {}

private:
    std::shared_ptr<DataRewardChest> _chestReward;
};

}  // namespace game
