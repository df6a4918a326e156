#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/async/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/windows/WindowBase.h"

namespace engine {
class Context;
class Engine;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class ChestsService;
class DataMetaRewardChest;
class DataReward;
class MetaBattleService;
class RewardService;
class UIChest;

// The taken chest's reward popup. Its currency rewards are granted when it is given the chest;
// each tap then reveals one wardrobe item of the chest (owned from that moment), then one currency
// reward; after the last, a tap shows every card and the exit, and the next one closes it. Once
// closed, the arena goes on to the end point.
class MetaItemRewardPopup : public WindowBase {
public:
    static constexpr const char* kOpenHint = "Tap to open";
    static constexpr const char* kContinueHint = "Tap to continue";
    static constexpr const char* kExitHint = "Tap to exit";
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kDropHeight = 300;

    engine::Handle<engine::Button> TapButton;
    engine::Handle<engine::Text> TapText;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<UIChest> ChestView;
    // The wardrobe item card, the currency cards (money has its own) and where revealed cards go.
    const engine::Template* ItemTemplate = nullptr;
    const engine::Template* RewardItemTemplate = nullptr;
    const engine::Template* MoneyItemTemplate = nullptr;
    engine::Handle<engine::Transform> Content;

    void Inject(const engine::Resolver& resolver) override;
    void Init(std::shared_ptr<DataMetaRewardChest> chest);
    using WindowBase::Init;
    const std::shared_ptr<DataMetaRewardChest>& Chest() const { return _dataChest; }
    const std::vector<ItemType>& Items() const { return _items; }
    size_t RewardsLeft() const { return _rewards.size(); }
    const std::vector<engine::Handle<engine::GameObject>>& Cards() const { return _currentItemWidgets; }
    bool ShowsAll() const { return _showAllItems; }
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
    void SetTappable(bool tappable);
    void HideLast();
    engine::Transform* RevealCard();
    engine::Routine NextItem();
    engine::Routine ShowAllItems();

    std::shared_ptr<DataMetaRewardChest> _dataChest;
    MetaBattleService* _battleService = nullptr;
    ChestsService* _chestsService = nullptr;
    RewardService* _rewardService = nullptr;
    engine::Engine* engine_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    std::vector<std::shared_ptr<DataReward>> _rewards;
    std::vector<ItemType> _items;
    std::vector<engine::Handle<engine::GameObject>> _currentItemWidgets;
    engine::Vector2 _startPos{};
    bool _showAllItems = false;
    bool chestCompleted_ = false;
};

}  // namespace game
