#pragma once

#include <memory>

#include "adapters/ads/AdQualitySdk.h"
#include "kit/ads/ApplovinMaxConfig.h"
#include "kit/ads/IAdsLoader.h"
#include "kit/core/ZelvantoBaseServices.h"

namespace kit {

// The outermost loader: has the ad-quality SDK watch the ad units and reloads a format whose ad
// was blocked, up to a few blocks in a row (2 banners, 2 interstitials, 1 rewarded) until an ad
// of that format is analyzed again.
class AppHarbrAdsLoader : public IAdsLoader {
public:
    AppHarbrAdsLoader(std::shared_ptr<IAdsLoader> inner, ZelvantoBaseServices services,
                      std::shared_ptr<ApplovinMaxConfig> config, std::shared_ptr<adapters::IAdQualitySdk> sdk);

    AdsLoaderContext& Context() override { return _impl->Context(); }
    void InitializeBanner() override;
    void InitializeMrec() override { _impl->InitializeMrec(); }
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override { _impl->CreateMrec(); }
    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override { return _impl->IsLoadingInterstitial(); }
    bool IsWaitingToStartLoadInterstitial() const override { return _impl->IsWaitingToStartLoadInterstitial(); }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return _impl->IsLoadingRewarded(); }
    bool IsWaitingToStartLoadRewarded() const override { return _impl->IsWaitingToStartLoadRewarded(); }
    void InvokeInterstitialReload() override { _impl->InvokeInterstitialReload(); }
    void InvokeRewardedReload() override { _impl->InvokeRewardedReload(); }
    void LoadBanner() override { _impl->LoadBanner(); }
    engine::Event<>& OnInterstitialReloadRequired() override { return _impl->OnInterstitialReloadRequired(); }
    engine::Event<>& OnRewardedReloadRequired() override { return _impl->OnRewardedReloadRequired(); }

    // Drops the ad-quality subscriptions.
    void Dispose() { subscriptions_.Clear(); }

private:
    void Subscribe(adapters::AdQualityFormat format);
    void OnBlocked(const adapters::AdQualityIncident& incident);
    int& CounterOf(adapters::AdQualityFormat format);

    std::shared_ptr<IAdsLoader> _impl;
    ZelvantoBaseServices _services;
    std::shared_ptr<ApplovinMaxConfig> _config;
    std::shared_ptr<adapters::IAdQualitySdk> sdk_;
    int _bannerSeqBlockCount = 0;
    int _interstitialSeqBlockCount = 0;
    int _rewardedSeqBlockCount = 0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace kit
