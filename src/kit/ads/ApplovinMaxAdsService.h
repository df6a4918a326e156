/*
 * Declares the service that sits on top of the loader chain and owns the proxies of the shows it
 * starts. Show requests and SDK calls go out from here, while reload requests come back in through
 * the subscriptions made in the constructor. The destructor disposes it, so handlers that capture
 * the service do not outlast it.
 */
#pragma once

#include <memory>
#include <vector>

#include "adapters/ads/AdMediationSdk.h"
#include "kit/ads/AdsProxy.h"
#include "kit/ads/ApplovinMaxConfig.h"
#include "kit/ads/IAdsLoader.h"
#include "kit/ads/IAdsService.h"
#include "kit/core/ZelvantoBaseServices.h"

namespace kit {

// Ads through the mediation SDK: banner and MREC views, readiness, and the shows, each followed
// by a proxy. Reloads the loader chain when a loader asks for it. Main thread.
class ApplovinMaxAdsService : public IReadyAdsService {
public:
    ApplovinMaxAdsService(std::shared_ptr<IAdsLoader> adsLoader, ZelvantoBaseServices services,
                          std::shared_ptr<ApplovinMaxConfig> config, std::shared_ptr<adapters::IAdMediationSdk> sdk);
    ~ApplovinMaxAdsService() override;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMrec() override;
    void HideMrec() override;
    void ShowInterstitial(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                          Callback action) override;
    // Applies the same checks as ShowInterstitial, so a forced show can still end with false when
    // the format is disabled or not loaded.
    void ShowInterstitialForced(const std::string& interstitialId, std::shared_ptr<LevelContext> levelContext,
                                Callback action) override {
        ShowInterstitial(interstitialId, std::move(levelContext), std::move(action));
    }
    bool IsInterstitialReady() override;
    bool IsInterstitialReadyForShow() override { return IsInterstitialReady(); }
    void ShowRewardedAd(const std::string& rewardedAdId, Callback action,
                        std::shared_ptr<LevelContext> levelContext) override;
    bool IsRewardedAdReady() override;
    bool IsRewardedAdReadyForShow() override;
    // Says nothing about loaded ads; those are covered by the separate readiness methods.
    bool IsReady() override { return true; }

    // Stops reloading and drops the proxies still running.
    void Dispose();

private:
    static void SafeInvoke(const Callback& callback, bool result);
    void Start(std::shared_ptr<AdsProxy> proxy);

    std::shared_ptr<IAdsLoader> _adsLoader;
    ZelvantoBaseServices _services;
    std::shared_ptr<ApplovinMaxConfig> _applovinMaxConfig;
    std::shared_ptr<adapters::IAdMediationSdk> sdk_;
    // Ties a proxy to the subscription on its own completion event. As members are destroyed in
    // reverse order, the destructor drops the subscription before the proxy reference.
    struct Running {
        std::shared_ptr<AdsProxy> proxy;
        engine::Subscription onComplete;
    };
    // May contain proxies that have already ended, since they are removed when the next show
    // starts.
    std::vector<Running> proxies_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace kit
