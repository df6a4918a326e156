#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/windows/WindowBase.h"

namespace engine {
class Engine;
class Template;
}  // namespace engine

namespace game {

class ChestsService;
class DataMetaRewardChest;
class DataReward;
class MetaBattleService;
class RewardService;

// The taken chest's reward popup. Its currency rewards are granted when it is given the chest;
// each tap then reveals one wardrobe item of the chest (owned from that moment), then one currency
// reward; after the last, a tap shows the exit and the next one closes it. Once closed, the arena
// goes on to the end point.
class MetaItemRewardPopup : public WindowBase {
public:
    static constexpr const char* kOpenHint = "Tap to open";
    static constexpr const char* kContinueHint = "Tap to continue";
    static constexpr const char* kExitHint = "Tap to exit";

    engine::Handle<engine::Button> TapButton;
    engine::Handle<engine::Text> TapText;
    engine::Handle<engine::Button> CloseButton;
    // The wardrobe item card and where revealed cards go.
    const engine::Template* ItemTemplate = nullptr;
    engine::Handle<engine::Transform> Content;

    void Inject(const engine::Resolver& resolver) override;
    void Init(std::shared_ptr<DataMetaRewardChest> chest);
    using WindowBase::Init;
    const std::shared_ptr<DataMetaRewardChest>& Chest() const { return _dataChest; }
    const std::vector<ItemType>& Items() const { return _items; }
    size_t RewardsLeft() const { return _rewards.size(); }
    // The reveal step of a tap.
    void Tap();

protected:
    void Start() override;
    // Tells the arena the chest is done, once, then closes.
    void CloseComplete() override;

private:
    // The items of the last chest of the chest's first chest reward; none without one.
    std::vector<ItemType> GetItems() const;
    void SetHint(const char* hint);

    std::shared_ptr<DataMetaRewardChest> _dataChest;
    MetaBattleService* _battleService = nullptr;
    ChestsService* _chestsService = nullptr;
    RewardService* _rewardService = nullptr;
    engine::Engine* engine_ = nullptr;
    std::vector<std::shared_ptr<DataReward>> _rewards;
    std::vector<ItemType> _items;
    std::vector<engine::Handle<engine::GameObject>> _currentItemWidgets;
    bool _showAllItems = false;
    bool chestCompleted_ = false;
};

}  // namespace game
