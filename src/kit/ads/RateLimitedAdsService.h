#pragma once

#include <functional>
#include <memory>

#include "kit/ads/IAdsService.h"
#include "kit/core/ZelvantoBaseServices.h"

namespace kit {

// Keeps interstitials away from the app's start and from the last interstitial and rewarded ad
// that finished well; everything else passes through.
class RateLimitedAdsService : public IReadyAdsService {
public:
    // `now`: real seconds since the app started.
    RateLimitedAdsService(std::shared_ptr<IReadyAdsService> impl, ZelvantoBaseServices services,
                          std::function<double()> now);

    void ShowBanner() override { _impl->ShowBanner(); }
    void HideBanner() override { _impl->HideBanner(); }
    void ShowMrec() override { _impl->ShowMrec(); }
    void HideMrec() override { _impl->HideMrec(); }
    void ShowInterstitial(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                          Callback action) override;
    void ShowInterstitialForced(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                                Callback action) override;
    bool IsInterstitialReady() override { return _impl->IsInterstitialReady(); }
    bool IsInterstitialReadyForShow() override { return _impl->IsInterstitialReady() && CanShowInterstitial(); }
    void ShowRewardedAd(const std::string& rewardedAdId, Callback action,
                        std::shared_ptr<LevelContext> levelContext) override;
    bool IsRewardedAdReady() override { return _impl->IsRewardedAdReady(); }
    bool IsRewardedAdReadyForShow() override { return _impl->IsRewardedAdReadyForShow(); }
    bool IsReady() override { return _impl->IsReady(); }

    // The rules in order; the first that holds blocks and is logged.
    bool CanShowInterstitial();

private:
    Callback RecordInterstitial(Callback action);

    std::shared_ptr<IReadyAdsService> _impl;
    ZelvantoBaseServices _services;
    std::function<double()> now_;
    float _lastInterstitialPerformedAt = 0;
    float _lastRewardedPerformedAt = 0;
};

}  // namespace kit
