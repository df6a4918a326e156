#pragma once

#include <memory>
#include <string_view>

#include "engine/io/Preferences.h"
#include "kit/ads/IAdsService.h"

namespace kit {

// Zelvanto.Ads: forwards every call to the service it holds, a NoopAdsService until the ads stack
// replaces it. Main thread.
class AdsService : public IReadyAdsService {
public:
    static constexpr std::string_view DisabledAdsKey = "ZelvantoAdsDisabled";
    static constexpr std::string_view LoggerOrigin = "AdsService";

    explicit AdsService(engine::Preferences& preferences);

    void ShowBanner() override { item_->ShowBanner(); }
    void HideBanner() override { item_->HideBanner(); }
    void ShowMrec() override { item_->ShowMrec(); }
    void HideMrec() override { item_->HideMrec(); }
    void ShowInterstitial(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                          Callback action) override {
        item_->ShowInterstitial(interstitialId, std::move(levelContext), std::move(action));
    }
    void ShowInterstitialForced(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                                Callback action) override {
        item_->ShowInterstitialForced(interstitialId, std::move(levelContext), std::move(action));
    }
    bool IsInterstitialReady() override { return item_->IsInterstitialReady(); }
    bool IsInterstitialReadyForShow() override { return item_->IsInterstitialReadyForShow(); }
    void ShowRewardedAd(const std::string& rewardedAdId, Callback action,
                        std::shared_ptr<LevelContext> levelContext) override {
        item_->ShowRewardedAd(rewardedAdId, std::move(action), std::move(levelContext));
    }
    bool IsRewardedAdReady() override { return item_->IsRewardedAdReady(); }
    bool IsRewardedAdReadyForShow() override { return item_->IsRewardedAdReadyForShow(); }
    bool IsReady() override { return item_->IsReady(); }

    bool IsPermanentlyDisabled() const;
    // Ignored while ads are switched off for good.
    void ReplaceService(std::shared_ptr<IReadyAdsService> service);
    // False while the placeholder is held.
    bool IsInitialized() const;
    // Hides banner and MREC, switches ads off and remembers that on this install.
    void DisableAdsService();

    const std::shared_ptr<IReadyAdsService>& Current() const { return item_; }

private:
    engine::Preferences& preferences_;
    std::shared_ptr<IReadyAdsService> item_;
};

}  // namespace kit
