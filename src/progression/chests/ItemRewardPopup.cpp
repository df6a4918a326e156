/*
 * Runs the window in which queued chests are opened tap by tap. Start asks ChestsService for the
 * first chest and drops it in; each tap then reveals one item, and once the chest is empty one
 * more tap shows all its cards together. The tap after that brings the next chest or closes the
 * window. items_ keeps the cards of the current chest, and allItemsShown_ tells an emptied chest
 * from one whose cards have been shown together.
 */
#include "progression/chests/ItemRewardPopup.h"

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/wardrobe/panels/ItemWidgets.h"
#include "progression/chests/ChestsService.h"
#include "progression/chests/UIChest.h"

namespace game {

void ItemRewardPopup::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    chestsService_ = resolver.TryResolve<ChestsService>();
}

engine::RectTransform* ItemRewardPopup::ChestRectTransform() const {
    UIChest* chest = Chest.Get();
    return chest ? dynamic_cast<engine::RectTransform*>(&chest->GetGameObject().GetTransform()) : nullptr;
}

void ItemRewardPopup::Start() {
    WindowBase::Start();
    // Read before any drop: the tween moves the chest, and DropIn needs the resting place as its
    // target.
    if (engine::RectTransform* rect = ChestRectTransform())
        startPos_ = rect->AnchoredPosition();
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(false);
    // Passing true leaves the drop to the end of Start, so it plays once.
    NextChest(true);
    if (engine::Button* tap = TapButton.Get()) {
        AudioExtensions::ClickWithSound(*tap, [self = engine::Handle<ItemRewardPopup>(this)] {
            if (ItemRewardPopup* popup = self.Get())
                popup->Tap();
        });
    }
    if (engine::Button* close = CloseButton.Get()) {
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<ItemRewardPopup>(this)] {
            if (ItemRewardPopup* popup = self.Get())
                popup->Close();
        });
    }
    DropIn();
}

void ItemRewardPopup::NextChest(bool first) {
    SetHint(kOpenHint);
    for (auto& item : items_) {
        if (engine::GameObject* object = item.Get())
            object->Destroy();
    }
    items_.clear();
    allItemsShown_ = false;
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(false);
    if (!chestsService_)
        return;
    chestsService_->NewChest();
    // No chest comes back when the queue was empty or its front chest held no items; the chest
    // picture then stays as it was.
    const ChestRewardPersistentData* opened = chestsService_->DataChest();
    if (UIChest* chest = Chest.Get(); chest && opened)
        chest->Init(opened->ChestType());
    if (!first)
        DropIn();
}

void ItemRewardPopup::DropIn() {
    if (engine::Button* tap = TapButton.Get())
        tap->GetGameObject().SetActive(true);
    engine::RectTransform* rect = ChestRectTransform();
    if (!rect)
        return;
    rect->GetGameObject().SetActive(true);
    engine::TweenAnchorPosY(*rect, startPos_.y, kStepSeconds)
        .From(startPos_.y + kDropHeight)
        .SetEase(engine::Ease::OutBounce);
}

void ItemRewardPopup::Tap() {
    if (!chestsService_)
        return;
    if (allItemsShown_ && chestsService_->QueuedCount() > 0) {
        NextChest(false);
        return;
    }
    // Both are read before Reveal takes an item, so the tap that reveals the last one still counts
    // as not done. A chest with two items takes two taps to reveal and a third for ShowAll.
    const bool done = chestsService_->ChestItems().empty();
    const bool lastChest = chestsService_->QueuedCount() == 0;
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(done);
    if (done && lastChest && allItemsShown_)
        return;
    if (!done) {
        StartRoutine(Reveal());
    } else {
        HideLast();
        StartRoutine(ShowAll());
    }
    // The same test returned above, so it can hold here only if ShowAll, which sets allItemsShown_
    // ahead of its first wait, has got that far by the time StartRoutine returns.
    if (done && lastChest && allItemsShown_) {
        SetHint(kExitHint);
        if (engine::Button* tap = TapButton.Get()) {
            // The Tap listener has to go first, or one click would both run Tap and close the
            // window.
            tap->RemoveAllClickListeners();
            AudioExtensions::ClickWithSound(*tap, [self = engine::Handle<ItemRewardPopup>(this)] {
                if (ItemRewardPopup* popup = self.Get())
                    popup->Close();
            });
        }
        return;
    }
    SetHint(done ? kContinueHint : kOpenHint);
}

void ItemRewardPopup::SetHint(std::string_view text) {
    if (engine::Text* hint = TapText.Get())
        hint->SetText(std::string(text));
}

void ItemRewardPopup::SetTappable(bool tappable) {
    if (engine::Button* tap = TapButton.Get())
        tap->SetInteractable(tappable);
}

void ItemRewardPopup::HideLast() {
    if (!items_.empty()) {
        // Hidden rather than destroyed, since ShowAll brings the same object back.
        if (engine::GameObject* last = items_.back().Get())
            last->SetActive(false);
    }
}

engine::Routine ItemRewardPopup::Reveal() {
    // The button stays off through both waits, so it cannot start a second reveal while this one
    // is still moving its card.
    SetTappable(false);
    if (UIChest* chest = Chest.Get())
        chest->StartAnim();
    co_await engine::WaitSeconds{kStepSeconds};
    HideLast();
    engine::RectTransform* content = ContentParent.Get();
    ItemWidgetBase* widget = chestsService_ && content && ItemTemplate && BlueprintTemplate
                                 ? chestsService_->CreateItemWidget(*ItemTemplate, *BlueprintTemplate, *content)
                                 : nullptr;
    if (widget) {
        engine::GameObject& object = widget->GetGameObject();
        items_.emplace_back(&object);
        engine::Transform& transform = object.GetTransform();
        engine::TweenScale(transform, 1.0f, kStepSeconds).From(engine::Vector3(0.3f, 0.3f, 0.3f));
        if (engine::RectTransform* chest = ChestRectTransform())
            engine::TweenMove(transform, content->Position(), kStepSeconds).From(chest->Position());
        co_await engine::WaitSeconds{kStepSeconds};
    }
    SetTappable(true);
}

engine::Routine ItemRewardPopup::ShowAll() {
    SetTappable(false);
    for (auto& item : items_) {
        engine::GameObject* object = item.Get();
        if (!object)
            continue;
        object->SetActive(true);
        engine::Transform& transform = object->GetTransform();
        engine::TweenScale(transform, 1.0f, kStepSeconds).From(engine::Vector3(0, 0, 0));
        // Turned half round first, so the tween back to 0 flips each card over while it grows.
        transform.SetLocalEulerAngles(engine::Vector3(0, 180, 0));
        engine::TweenRotate(transform, engine::Vector3(0, 0, 0), kStepSeconds);
    }
    allItemsShown_ = true;
    co_await engine::WaitSeconds{kStepSeconds};
    SetTappable(true);
}

}  // namespace game
