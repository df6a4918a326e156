/*
 * Hands out a chest's currency rewards and then reveals its contents tap by tap. Init passes those
 * rewards to the reward service and rolls the chest's items; from then on _items and _rewards are
 * queues of cards still to show. A tap starts NextItem, which takes one entry through RevealCard
 * and adds its card to _currentItemWidgets. Once both queues are empty, a tap shows all cards
 * together and turns the next tap into a close. CloseComplete then reports the chest to the battle
 * service.
 */
#include "meta/ui/MetaItemRewardPopup.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/ui/RewardItemWidget.h"
#include "progression/chests/UIChest.h"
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
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    // Kept because RevealCard needs it later to instantiate the currency cards.
    context_ = &resolver.GetContext();
}

void MetaItemRewardPopup::Init(std::shared_ptr<DataMetaRewardChest> chest) {
    _dataChest = std::move(chest);
    _rewards.clear();
    if (!_dataChest)
        return;
    for (const auto& reward : _dataChest->Rewards) {
        // Chest rewards are skipped because GetItems reads them for items; a reward of nothing
        // gets neither payment nor card.
        if (!reward || reward->Count() <= 0 || dynamic_cast<const DataRewardChest*>(reward.get()))
            continue;
        // Handed over before the first card shows, so the cards of these rewards only display what
        // was already given.
        if (_rewardService)
            _rewardService->GetReward(reward);
        _rewards.push_back(reward);
    }
    // Rolled once and stored, since another GetItems call would draw from the random source again.
    _items = GetItems();
}

std::vector<ItemType> MetaItemRewardPopup::GetItems() const {
    // Only the first chest reward counts, and of its chests the last: with 3 listed, the third
    // gives the items.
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
    engine::RectTransform* chestRect = nullptr;
    if (UIChest* chest = ChestView.Get()) {
        chestRect = dynamic_cast<engine::RectTransform*>(&chest->GetGameObject().GetTransform());
        if (_dataChest)
            chest->Init(_dataChest->ChestType);
    }
    // Taken before the drop tween moves the chest, so it is the resting place the bounce ends on.
    if (chestRect)
        _startPos = chestRect->AnchoredPosition();
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(false);
    SetHint(kOpenHint);
    if (engine::Button* tap = TapButton.Get()) {
        AudioExtensions::ClickWithSound(*tap, [self = engine::Handle<MetaItemRewardPopup>(this)] {
            if (MetaItemRewardPopup* popup = self.Get())
                popup->Tap();
        });
        tap->GetGameObject().SetActive(true);
    }
    if (chestRect) {
        chestRect->GetGameObject().SetActive(true);
        engine::TweenAnchorPosY(*chestRect, _startPos.y, kStepSeconds)
            .From(_startPos.y + kDropHeight)
            .SetEase(engine::Ease::OutBounce)
            .SetLink(GetGameObject());
    }
}

void MetaItemRewardPopup::SetHint(const char* hint) {
    if (engine::Text* text = TapText.Get())
        text->SetText(hint);
}

void MetaItemRewardPopup::SetTappable(bool tappable) {
    if (engine::Button* tap = TapButton.Get())
        tap->SetInteractable(tappable);
}

void MetaItemRewardPopup::HideLast() {
    if (_currentItemWidgets.empty())
        return;
    if (engine::GameObject* last = _currentItemWidgets.back().Get())
        last->SetActive(false);
}

void MetaItemRewardPopup::Tap() {
    if (_showAllItems)
        return;
    // With two currency rewards and no items, taps 1 and 2 reveal one card each, tap 3 shows both
    // and tap 4 closes.
    const bool noRewards = _rewards.empty();
    const bool noItems = _items.empty();
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(noRewards && noItems);
    if (noRewards && noItems) {
        HideLast();
        StartRoutine(ShowAllItems());
        SetHint(kExitHint);
        if (engine::Button* tap = TapButton.Get()) {
            // The old listener would only run Tap, which returns at once after the final show; the
            // new one closes the popup.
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
    StartRoutine(NextItem());
}

engine::Transform* MetaItemRewardPopup::RevealCard() {
    engine::Transform* content = Content.Get();
    // Items go first; currency cards start once that queue is empty.
    if (!_items.empty()) {
        engine::Transform* card = _chestsService && ItemTemplate && content
                                      ? _chestsService->CreateItemWidget(*ItemTemplate, _items, *content)
                                      : nullptr;
        // Without a card the item cannot be revealed; the popup says so and goes on.
        if (!card && !_items.empty()) {
            engine::Console::LogError("MetaItemRewardPopup: no card for a wardrobe item of the chest");
            // Tap reaches its end only with both queues empty, so an entry that cannot be shown
            // still has to go.
            _items.erase(_items.begin());
        }
        return card;
    }
    if (_rewards.empty())
        return nullptr;
    std::shared_ptr<DataReward> reward = _rewards.front();
    // Removed before the card is made, so a failure below cannot block the queue; the reward
    // itself went to the reward service in Init.
    _rewards.erase(_rewards.begin());
    const bool money = dynamic_cast<const DataRewardMoney*>(reward.get()) != nullptr;
    const engine::Template* card = money ? MoneyItemTemplate : RewardItemTemplate;
    engine::GameObject* made = card && content && instantiator_ && context_
                                   ? instantiator_->Instantiate(*card, *context_, &content->GetGameObject())
                                   : nullptr;
    RewardItemWidget* widget = made ? made->GetComponent<RewardItemWidget>() : nullptr;
    if (!widget) {
        engine::Console::LogError("MetaItemRewardPopup: no card for a currency reward of the chest");
        return made ? &made->GetTransform() : nullptr;
    }
    widget->Init(std::move(reward));
    return &made->GetTransform();
}

engine::Routine MetaItemRewardPopup::NextItem() {
    // Off until the card has landed: a tap during the waits would start a second routine over the
    // same queues.
    SetTappable(false);
    if (UIChest* chest = ChestView.Get())
        chest->StartAnim();
    co_await engine::WaitSeconds{kStepSeconds};
    // Goes before the new entry, because it hides whichever card is last in the list.
    HideLast();
    if (engine::Transform* card = RevealCard()) {
        _currentItemWidgets.emplace_back(&card->GetGameObject());
        engine::TweenScale(*card, 1.0f, kStepSeconds).From(engine::Vector3(0.3f, 0.3f, 0.3f));
        // Without a chest view the card has no point to fly from and only grows in place.
        if (UIChest* chest = ChestView.Get(); chest && Content.Get())
            engine::TweenMove(*card, Content->Position(), kStepSeconds).From(chest->GetTransform().Position());
        co_await engine::WaitSeconds{kStepSeconds};
    }
    SetTappable(true);
}

engine::Routine MetaItemRewardPopup::ShowAllItems() {
    SetTappable(false);
    for (auto& widget : _currentItemWidgets) {
        engine::GameObject* object = widget.Get();
        if (!object)
            continue;
        // Earlier cards were only hidden, not destroyed, so they can come back here.
        object->SetActive(true);
        engine::Transform& transform = object->GetTransform();
        engine::TweenScale(transform, 1.0f, kStepSeconds).From(engine::Vector3(0, 0, 0));
        // Turned half round first, so that the tween to 0 swings the card to its front.
        transform.SetLocalEulerAngles(engine::Vector3(0, 180, 0));
        engine::TweenRotate(transform, engine::Vector3(0, 0, 0), kStepSeconds);
    }
    _showAllItems = true;
    co_await engine::WaitSeconds{kStepSeconds};
    SetTappable(true);
}

void MetaItemRewardPopup::CloseComplete() {
    // Guards the report, so the battle service hears of the chest once however often closing
    // completes.
    if (!chestCompleted_) {
        chestCompleted_ = true;
        if (_battleService)
            _battleService->ChestComplete();
    }
    WindowBase::CloseComplete();
}

}  // namespace game
