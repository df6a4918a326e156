/*
 * Carries one chest offer from its record to the reward popup. Injection loads the offer and its
 * rewards, the panel then calls InitOffer to roll the amounts and Init to draw them, and a click
 * runs Take. Take goes to TakeOffer at once or through the callback of a rewarded ad; TakeOffer
 * claims the panel's single take, opens the popup and closes the panel.
 */
#include "meta/ui/MetaChestWidget.h"

#include <fmt/format.h>

#include "adapters/device/Haptics.h"
#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "kit/ads/IAdsService.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "meta/ui/MetaChestsPanel.h"
#include "meta/ui/MetaItemRewardPopup.h"
#include "meta/ui/MetaRewardWidget.h"
#include "monetization/AdInterstitialManager.h"
#include "progression/ProgressionRecords.h"

namespace game {

void MetaChestWidget::Inject(const engine::Resolver& resolver) {
    uiManager_ = resolver.TryResolve<MetaUIManager>();
    ads_ = resolver.TryResolve<AdInterstitialManager>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
    engine_ = resolver.TryResolve<engine::Engine>();
    auto* resources = resolver.TryResolve<engine::ResourceStore>();
    if (!resources || ChestPath.empty())
        return;
    chest_ = std::dynamic_pointer_cast<DataMetaRewardChest>(resources->ReadTagged(ChestPath + ".json"));
    if (!chest_) {
        engine::Console::LogError(fmt::format("MetaChestWidget: '{}' holds no arena chest offer", ChestPath));
        return;
    }
    // Rebuilt from the paths in their order; a reward that fails to load is left out, so the ones
    // after it move up a widget.
    chest_->Rewards.clear();
    for (const std::string& path : chest_->RewardPaths) {
        if (auto reward = ProgressionRecords::LoadReward(*resources, path, engine_))
            chest_->Rewards.push_back(std::move(reward));
    }
}

void MetaChestWidget::InitOffer() {
    if (chest_ && engine_)
        chest_->Init(engine_->Random());
}

void MetaChestWidget::Init() {
    engine::Button* button = Button.Get();
    // Another Init may refresh the widgets, but a second listener would call Take twice per click.
    if (button && !bound_) {
        bound_ = true;
        AudioExtensions::ClickWithSound(
            *button,
            [self = engine::Handle<MetaChestWidget>(this)] {
                if (MetaChestWidget* widget = self.Get())
                    widget->Take();
            },
            haptics_);
    }
    if (button) {
        kit::IAdsService* ads = ads_ ? ads_->Ads() : nullptr;
        // A free offer needs no ad service; an ad offer without one stays disabled.
        button->SetInteractable(chest_ && (!chest_->UseAds || (ads && ads->IsRewardedAdReady())));
    }
    // Widgets beyond the offer's rewards, or for a reward of nothing, stay hidden.
    for (size_t i = 0; i < RewardWidgets.size(); ++i) {
        MetaRewardWidget* widget = RewardWidgets[i].Get();
        if (!widget)
            continue;
        // With 3 widgets and 2 rewards of counts 5 and 0, only the first widget shows.
        const bool shown =
            chest_ && i < chest_->Rewards.size() && chest_->Rewards[i] && chest_->Rewards[i]->Count() > 0;
        widget->GetGameObject().SetActive(shown);
        if (shown)
            widget->Init(chest_->Rewards[i]);
    }
}

void MetaChestWidget::Take() {
    if (!chest_)
        return;
    if (!chest_->UseAds) {
        TakeOffer();
        return;
    }
    if (!ads_)
        return;
    // The answer comes after the ad, when the widget may be gone; an ad without success leaves the
    // panel's take unused.
    ads_->ShowReward(std::string(PLACEMENT), [self = engine::Handle<MetaChestWidget>(this)](bool success) {
        MetaChestWidget* widget = self.Get();
        if (success && widget)
            widget->TakeOffer();
    });
}

void MetaChestWidget::TakeOffer() {
    auto* panel = GetGameObject().GetComponentInParent<MetaChestsPanel>();
    // Claimed before the popup exists, because the popup's Init already hands out rewards: a
    // second tap has to stop here.
    if (panel && !panel->TryTake())
        return;
    if (uiManager_) {
        if (auto* popup = uiManager_->CreateWindow<MetaItemRewardPopup>(WindowId::MetaItemsRewardPopup,
                                                                        UIContainerId::None))
            popup->Init(chest_);
    }
    if (panel)
        panel->Close();
}

}  // namespace game
