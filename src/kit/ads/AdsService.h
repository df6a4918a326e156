#pragma once

#include <memory>
#include <string_view>

#include "engine/io/Preferences.h"
#include "kit/ads/IAdsService.h"
#include "kit/ads/ReplaceableContainer.h"

namespace kit {

// Zelvanto.Ads: forwards every call to the service it holds: the placeholder until the ads stack
// replaces it, or the switched-off service while ads are off on this install. Main thread.
class AdsService : public IReadyAdsService, private IReplaceableContainer<std::shared_ptr<IReadyAdsService>>::IListener {
public:
    static constexpr std::string_view DisabledAdsKey = "ZelvantoAdsDisabled";
    static constexpr std::string_view LoggerOrigin = "AdsService";

    explicit AdsService(engine::Preferences& preferences);

    void ShowBanner() override { Item()->ShowBanner(); }
    void HideBanner() override { Item()->HideBanner(); }
    void ShowMrec() override { Item()->ShowMrec(); }
    void HideMrec() override { Item()->HideMrec(); }
    void ShowInterstitial(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                          Callback action) override {
        Item()->ShowInterstitial(interstitialId, std::move(levelContext), std::move(action));
    }
    void ShowInterstitialForced(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                                Callback action) override {
        Item()->ShowInterstitialForced(interstitialId, std::move(levelContext), std::move(action));
    }
    bool IsInterstitialReady() override { return Item()->IsInterstitialReady(); }
    bool IsInterstitialReadyForShow() override { return Item()->IsInterstitialReadyForShow(); }
    void ShowRewardedAd(const std::string& rewardedAdId, Callback action,
                        std::shared_ptr<LevelContext> levelContext) override {
        Item()->ShowRewardedAd(rewardedAdId, std::move(action), std::move(levelContext));
    }
    bool IsRewardedAdReady() override { return Item()->IsRewardedAdReady(); }
    bool IsRewardedAdReadyForShow() override { return Item()->IsRewardedAdReadyForShow(); }
    bool IsReady() override { return Item()->IsReady(); }

    bool IsPermanentlyDisabled() const;
    // Ignored while ads are switched off for good.
    void ReplaceService(std::shared_ptr<IReadyAdsService> service);
    // False while the placeholder is held.
    bool IsInitialized() const;
    // Hides banner and MREC, switches ads off and remembers that on this install.
    void DisableAdsService();
    // Back to the placeholder, and forgets that ads were switched off.
    void EnableAdsService();

    const std::shared_ptr<IReadyAdsService>& Current() const { return _container.GetItem(); }

private:
    const std::shared_ptr<IReadyAdsService>& Item() const { return _container.GetItem(); }
    void OnItemReplaced(const std::shared_ptr<IReadyAdsService>& oldItem,
                        const std::shared_ptr<IReadyAdsService>& newItem) override;

    engine::Preferences& preferences_;
    ReplaceableContainer<std::shared_ptr<IReadyAdsService>> _container;
};

}  // namespace kit
