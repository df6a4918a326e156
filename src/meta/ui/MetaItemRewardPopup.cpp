#include "meta/ui/MetaItemRewardPopup.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "meta/battle/MetaBattleService.h"
#include "progression/chests/ChestsService.h"
#include "progression/chests/DataChest.h"
#include "progression/rewards/DataRewardKinds.h"
#include "progression/rewards/RewardService.h"

namespace game {

void MetaItemRewardPopup::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    _battleService = resolver.TryResolve<MetaBattleService>();
    _chestsService = resolver.TryResolve<ChestsService>();
    _rewardService = resolver.TryResolve<RewardService>();
    engine_ = resolver.TryResolve<engine::Engine>();
}

void MetaItemRewardPopup::Init(std::shared_ptr<DataMetaRewardChest> chest) {
    _dataChest = std::move(chest);
    _rewards.clear();
    if (!_dataChest)
        return;
    for (const auto& reward : _dataChest->Rewards) {
        if (!reward || reward->Count() <= 0 || dynamic_cast<const DataRewardChest*>(reward.get()))
            continue;
        if (_rewardService)
            _rewardService->GetReward(reward);
        _rewards.push_back(reward);
    }
    _items = GetItems();
}

std::vector<ItemType> MetaItemRewardPopup::GetItems() const {
    for (const auto& reward : _dataChest->Rewards) {
        const auto* chests = dynamic_cast<const DataRewardChest*>(reward.get());
        if (!chests)
            continue;
        if (chests->_chests.empty() || !chests->_chests.back() || !engine_)
            return {};
        return chests->_chests.back()->GetItems(engine_->Random());
    }
    return {};
}

void MetaItemRewardPopup::Start() {
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(false);
    SetHint(kOpenHint);
    if (engine::Button* tap = TapButton.Get())
        AudioExtensions::ClickWithSound(*tap, [self = engine::Handle<MetaItemRewardPopup>(this)] {
            if (MetaItemRewardPopup* popup = self.Get())
                popup->Tap();
        });
}

void MetaItemRewardPopup::SetHint(const char* hint) {
    if (engine::Text* text = TapText.Get())
        text->SetText(hint);
}

void MetaItemRewardPopup::Tap() {
    if (_showAllItems)
        return;
    const bool noRewards = _rewards.empty();
    const bool noItems = _items.empty();
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(noRewards && noItems);
    if (noRewards && noItems) {
        _showAllItems = true;
        for (auto& widget : _currentItemWidgets) {
            if (engine::GameObject* object = widget.Get())
                object->SetActive(true);
        }
        SetHint(kExitHint);
        if (engine::Button* tap = TapButton.Get()) {
            tap->RemoveAllClickListeners();
            AudioExtensions::ClickWithSound(*tap, [self = engine::Handle<MetaItemRewardPopup>(this)] {
                if (MetaItemRewardPopup* popup = self.Get())
                    popup->Close();
            });
        }
        return;
    }
    // The hint is chosen before this tap's card shows.
    SetHint(noItems ? kContinueHint : kOpenHint);
    if (!_currentItemWidgets.empty()) {
        if (engine::GameObject* last = _currentItemWidgets.back().Get())
            last->SetActive(false);
    }
    if (!noItems) {
        engine::Transform* content = Content.Get();
        engine::Transform* card = _chestsService && ItemTemplate && content
                                      ? _chestsService->CreateItemWidget(*ItemTemplate, _items, *content)
                                      : nullptr;
        // Without a card template the item cannot be revealed; the popup says so and goes on.
        if (!card && !_items.empty()) {
            engine::Console::LogError("MetaItemRewardPopup: no card for a wardrobe item of the chest");
            _items.erase(_items.begin());
        }
        if (card)
            _currentItemWidgets.emplace_back(&card->GetGameObject());
        return;
    }
    _rewards.erase(_rewards.begin());
}

void MetaItemRewardPopup::CloseComplete() {
    if (!chestCompleted_) {
        chestCompleted_ = true;
        if (_battleService)
            _battleService->ChestComplete();
    }
    WindowBase::CloseComplete();
}

}  // namespace game
