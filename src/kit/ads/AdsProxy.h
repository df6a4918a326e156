#pragma once

#include <functional>
#include <memory>
#include <string>

#include "adapters/ads/AdMediationSdk.h"
#include "engine/core/Event.h"
#include "kit/ads/ApplovinMaxConfig.h"
#include "kit/ads/IAdsLoader.h"
#include "kit/analytics/IAnalyticsService.h"

namespace kit {

class IAdsService;

// Follows one shown full-screen ad to its end: subscribed to the SDK's show events from Run until
// it raises AdComplete. While it runs the shared context counts one ad being watched.
class AdsProxy {
public:
    AdsProxy(std::shared_ptr<ApplovinMaxConfig> maxConfig, std::shared_ptr<IAdsLoader> adsLoader,
             std::shared_ptr<adapters::IAdMediationSdk> sdk, std::shared_ptr<IAnalyticsService> analytics)
        : MaxConfig(std::move(maxConfig)),
          AdsLoader(std::move(adsLoader)),
          sdk_(std::move(sdk)),
          analytics_(std::move(analytics)) {}
    virtual ~AdsProxy() = default;
    AdsProxy(const AdsProxy&) = delete;
    AdsProxy& operator=(const AdsProxy&) = delete;

    // Unsubscribes and ends the watch; a second call does nothing.
    virtual void Dispose();
    engine::Event<>& AdComplete() { return adComplete_; }
    void Run();
    bool Disposed() const { return disposed_; }

protected:
    virtual void SubscribeToAdEvents() = 0;
    virtual void UnsubscribeFromAdEvents() = 0;
    virtual void ShowAdInternal() = 0;

    std::shared_ptr<ApplovinMaxConfig> MaxConfig;
    std::shared_ptr<IAdsLoader> AdsLoader;
    std::shared_ptr<adapters::IAdMediationSdk> sdk_;
    std::shared_ptr<IAnalyticsService> analytics_;
    engine::Event<> adComplete_;

private:
    bool running_ = false;
    bool disposed_ = false;
};

class ShowInterstitialProxy : public AdsProxy {
public:
    // `resultCallback` hears true when the ad closed and false when it could not be shown.
    ShowInterstitialProxy(std::shared_ptr<IAdsLoader> adsLoader, std::shared_ptr<ApplovinMaxConfig> config,
                          std::shared_ptr<adapters::IAdMediationSdk> sdk, std::shared_ptr<IAnalyticsService> analytics,
                          std::string placementId, std::function<void(bool)> resultCallback)
        : AdsProxy(std::move(config), std::move(adsLoader), std::move(sdk), std::move(analytics)),
          _placementId(std::move(placementId)),
          _resultCallback(std::move(resultCallback)) {}

protected:
    void SubscribeToAdEvents() override;
    void UnsubscribeFromAdEvents() override { subscriptions_.Clear(); }
    void ShowAdInternal() override;

private:
    std::string _placementId;
    std::function<void(bool)> _resultCallback;
    engine::SubscriptionBag subscriptions_;
};

class ShowRewardedProxy : public AdsProxy {
public:
    // `adsService` is the mediation service itself, so its readiness skips the rate limits.
    ShowRewardedProxy(std::shared_ptr<IAdsLoader> adsLoader, IAdsService& adsService,
                      std::shared_ptr<ApplovinMaxConfig> config, std::shared_ptr<adapters::IAdMediationSdk> sdk,
                      std::shared_ptr<IAnalyticsService> analytics, std::string placementId,
                      std::function<void(bool)> resultCallback)
        : AdsProxy(std::move(config), std::move(adsLoader), std::move(sdk), std::move(analytics)),
          _adsService(adsService),
          _placementId(std::move(placementId)),
          _resultCallback(std::move(resultCallback)) {}

    bool IsShowingInterstitial() const { return _isShowingInterstitial; }

protected:
    void SubscribeToAdEvents() override;
    void UnsubscribeFromAdEvents() override { subscriptions_.Clear(); }
    void ShowAdInternal() override;

private:
    bool CheckIfShowInter();
    void Finish(bool result, bool interstitial);

    IAdsService& _adsService;
    std::string _placementId;
    std::function<void(bool)> _resultCallback;
    bool _isShowingInterstitial = false;
    bool _isRewardedSuccess = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace kit
