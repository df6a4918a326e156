/*
 * Presents the investor's reward and sends the claim to InvestorService. Init stores the service
 * and currency and fills the window, Start attaches the clicks, and FixedTick keeps the claim
 * button in step with the service. The saved InvestorRewardCount feeds the extra reward panel.
 */
#include "level/investor/InvestorPanel.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameProperties.h"
#include "level/investor/InvestorExtraRewardPanel.h"
#include "level/investor/InvestorService.h"
#include "level/wallet/WalletService.h"

namespace game {

namespace {

std::string Glyph(CurrencyType currency) {
    const std::string* glyph = GameProperties::CurrencyText().Find(currency);
    return glyph ? *glyph : std::string();
}

}  // namespace

void InvestorPanel::Init(InvestorService& service, CurrencyType currency) {
    _investorService = &service;
    // Kept so that a claim asks ShowAds for the currency this window displayed.
    _currencyType = currency;
    if (engine::Button* exit = ExitButton.Get()) {
        engine::Transform& grow = exit->GetTransform();
        // The button is shrunk at once because the tween waits out its delay first; otherwise it
        // would be visible during that second. It reaches full size after 1 + 0.3 = 1.3 seconds.
        grow.SetLocalScale(engine::Vector3::Zero());
        engine::TweenScale(grow, engine::Vector3::One(), kExitGrowSeconds)
            .SetDelay(kExitDelaySeconds)
            .SetLink(GetGameObject());
    }
    if (currency == CurrencyType::Crystal) {
        if (engine::Image* icon = Icon.Get())
            icon->SetSprite(CrystalIcon);
        if (engine::Text* reward = Reward.Get())
            reward->SetText(fmt::format("{0} {1}", Glyph(CurrencyType::Crystal), service.GetRewardCrystal()));
    } else {
        if (engine::Image* icon = Icon.Get())
            icon->SetSprite(service.IsEvent() ? EventIcon : GoldIcon);
        if (engine::Text* reward = Reward.Get())
            reward->SetText(Glyph(CurrencyType::Gold) + " " +
                            WalletService::ConvertMoney(service.GetRewardGold()));
    }
    if (InvestorExtraRewardPanel* extra = ExtraRewardPanel.Get())
        extra->Init(service.GetAdsReward(), SaveLoadService::Storage().GeneralData->InvestorRewardCount);
}

void InvestorPanel::Start() {
    if (engine::Button* claim = ClaimButton.Get())
        AudioExtensions::ClickWithSound(*claim, [self = engine::Handle<InvestorPanel>(this)] {
            // Clicks are attached apart from Init, so the service is tested here as well as the
            // panel: a tap without a service does nothing.
            if (InvestorPanel* p = self.Get(); p && p->_investorService)
                p->_investorService->ShowAds(p->_currencyType);
        });
    if (engine::Button* exit = ExitButton.Get())
        AudioExtensions::ClickWithSound(*exit, [self = engine::Handle<InvestorPanel>(this)] {
            if (InvestorPanel* p = self.Get())
                p->Close();
        });
}

void InvestorPanel::FixedTick() {
    if (engine::Button* claim = ClaimButton.Get())
        claim->SetInteractable(_investorService && _investorService->IsRewardReady());
}

}  // namespace game
