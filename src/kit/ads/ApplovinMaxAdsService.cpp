/*
 * Shows ads through the mediation SDK and reports the outcome to the caller's callback. A
 * full-screen show is tracked, checked against the config and the SDK's readiness, and then handed
 * to a proxy that Start keeps and runs. A request that fails a check gets its callback with false
 * at once; otherwise the callback is passed on to the proxy. The service also answers the loaders'
 * reload events by loading again, and shares the banner and MREC shown flags with them through the
 * loader context.
 */
#include "kit/ads/ApplovinMaxAdsService.h"

#include <algorithm>

#include "kit/ads/AdsServiceConfig.h"
#include "kit/analytics/AdEvents.h"

namespace kit {

namespace {
constexpr std::string_view kOrigin = AdsServiceConfig::LoggerOrigin;
}

ApplovinMaxAdsService::ApplovinMaxAdsService(std::shared_ptr<IAdsLoader> adsLoader, ZelvantoBaseServices services,
                                             std::shared_ptr<ApplovinMaxConfig> config,
                                             std::shared_ptr<adapters::IAdMediationSdk> sdk)
    : _adsLoader(std::move(adsLoader)),
      _services(std::move(services)),
      _applovinMaxConfig(std::move(config)),
      sdk_(std::move(sdk)) {
    // Loads through the loader passed in, not the one that raised the event, so that any wrapping
    // loader takes part in the reload too. The handler captures this, which is why the
    // subscription must be gone before the service is.
    subscriptions_ += _adsLoader->OnInterstitialReloadRequired().Subscribe([this] {
        _services.Logger->Log(kOrigin, "Reloading interstitial");
        _adsLoader->LoadInterstitial();
    });
    subscriptions_ += _adsLoader->OnRewardedReloadRequired().Subscribe([this] {
        _services.Logger->Log(kOrigin, "Reloading rewarded");
        _adsLoader->LoadRewarded();
    });
}

ApplovinMaxAdsService::~ApplovinMaxAdsService() {
    Dispose();
}

// Reload handlers go first, so no new load is started while the proxies are being disposed.
// Calling it again is harmless, as both collections are then empty; the destructor relies on that.
void ApplovinMaxAdsService::Dispose() {
    subscriptions_.Clear();
    for (const Running& running : proxies_)
        running.proxy->Dispose();
    proxies_.clear();
}

// An empty callback is allowed and ignored. Catching here keeps a throwing callback from unwinding
// into the show methods or the proxy that reports the result.
void ApplovinMaxAdsService::SafeInvoke(const Callback& callback, bool result) {
    if (!callback)
        return;
    try {
        callback(result);
    } catch (...) {
        // A caller's failure stays with the caller.
    }
}

void ApplovinMaxAdsService::ShowBanner() {
    if (!_applovinMaxConfig->BannerEnabled())
        return;
    // A disabled banner returns above, so the flag stays as it was and LoadBanner does not start
    // requests on account of this call.
    _adsLoader->Context().BannerShown = true;
    sdk_->ShowBanner(_applovinMaxConfig->ADUnitBanner());
}

// Does not check whether banners are enabled, so a banner can still be hidden after the config has
// switched them off.
void ApplovinMaxAdsService::HideBanner() {
    _adsLoader->Context().BannerShown = false;
    sdk_->HideBanner(_applovinMaxConfig->ADUnitBanner());
}

void ApplovinMaxAdsService::ShowMrec() {
    if (!_applovinMaxConfig->MrecEnabled())
        return;
    _adsLoader->Context().MrecShown = true;
    sdk_->ShowMRec(_applovinMaxConfig->ADUnitMrec());
}

void ApplovinMaxAdsService::HideMrec() {
    _adsLoader->Context().MrecShown = false;
    sdk_->HideMRec(_applovinMaxConfig->ADUnitMrec());
}

bool ApplovinMaxAdsService::IsInterstitialReady() {
    const std::string& unit = _applovinMaxConfig->ADUnitInterstitial();
    // An empty unit means that none is configured; it counts as not ready and the SDK is not
    // asked.
    return !unit.empty() && sdk_->IsInterstitialReady(unit);
}

bool ApplovinMaxAdsService::IsRewardedAdReady() {
    const std::string& unit = _applovinMaxConfig->ADUnitRewarded();
    return !unit.empty() && sdk_->IsRewardedAdReady(unit);
}

bool ApplovinMaxAdsService::IsRewardedAdReadyForShow() {
    // An interstitial can stand in for a rewarded ad if the config allows it: with that setting
    // on, a ready interstitial is enough even when no rewarded ad is loaded. With it off, the
    // rewarded unit alone decides.
    return (_applovinMaxConfig->RewardedInterstitialEnabled() && IsInterstitialReady()) || IsRewardedAdReady();
}

void ApplovinMaxAdsService::Start(std::shared_ptr<AdsProxy> proxy) {
    // Proxies that have ended are let go here, never from inside their own callbacks.
    std::erase_if(proxies_, [](const Running& r) { return r.proxy->Disposed(); });
    // Taken before the move below empties proxy. The handler captures the raw pointer because a
    // shared_ptr stored in the proxy's own event would keep the proxy alive through itself.
    AdsProxy* raw = proxy.get();
    engine::Subscription onComplete = raw->AdComplete().Subscribe([raw] { raw->Dispose(); });
    // The proxy is stored and its handler attached before Run, so a show that completes during Run
    // is still noticed and the proxy still has an owner. Completion merely disposes it; the entry
    // stays until the next Start or Dispose.
    proxies_.push_back(Running{std::move(proxy), std::move(onComplete)});
    raw->Run();
}

void ApplovinMaxAdsService::ShowInterstitial(const std::string& interstitialId,
                                             std::shared_ptr<LevelContext> levelContext, Callback action) {
    const std::string& p = interstitialId;
    _services.Logger->Log(kOrigin, "ShowInterstitial requested [" + p + "]");
    _services.Analytics->TrackEvent(std::make_shared<ShowAdsLevelContextEvent>(AdType::Interstitial, levelContext));
    // Both events are tracked before the checks, so requests that end as disabled or not ready are
    // included.
    _services.Analytics->TrackEvent(std::make_shared<AdPotentialEvent>(levelContext, AdType::Interstitial, p));
    if (!_applovinMaxConfig->InterEnabled()) {
        _services.Logger->Log(kOrigin, "Interstitial disabled [" + p + "]");
        SafeInvoke(action, false);
        return;
    }
    if (!IsInterstitialReady()) {
        _services.Logger->Log(kOrigin, "Interstitial not ready [" + p + "]");
        // Tracked when interstitials are enabled but none is loaded; a disabled format returns
        // earlier and does not count as no fill.
        _services.Analytics->TrackEvent(std::make_shared<AdNoFillEvent>(AdType::Interstitial, p));
        SafeInvoke(action, false);
        return;
    }
    _services.Logger->Log(kOrigin, "ShowInterstitial ready [" + p + "]");
    // The lambda holds its own copy of action, as the result comes after this method may have
    // returned.
    auto proxy = std::make_shared<ShowInterstitialProxy>(_adsLoader, _applovinMaxConfig, sdk_, _services.Analytics, p,
                                                         [action](bool shown) { SafeInvoke(action, shown); });
    _services.Analytics->TrackEvent(
        std::make_shared<AdStartEvent>(AdType::Interstitial, p, _applovinMaxConfig->ADUnitInterstitial()));
    Start(std::move(proxy));
}

void ApplovinMaxAdsService::ShowRewardedAd(const std::string& rewardedAdId, Callback action,
                                           std::shared_ptr<LevelContext> levelContext) {
    const std::string& p = rewardedAdId;
    _services.Logger->Log(kOrigin, "ShowRewardedAd requested [" + p + "]");
    _services.Analytics->TrackEvent(std::make_shared<ShowAdsLevelContextEvent>(AdType::Rewarded, levelContext));
    if (!_applovinMaxConfig->RewardEnabled()) {
        _services.Logger->Log(kOrigin, "Rewarded disabled [" + p + "]");
        SafeInvoke(action, false);
        return;
    }
    // Uses the wider readiness check, so the request may go ahead with just an interstitial
    // loaded.
    if (!IsRewardedAdReadyForShow()) {
        _services.Logger->Log(kOrigin, "Rewarded not ready [" + p + "]");
        _services.Analytics->TrackEvent(std::make_shared<AdNoFillEvent>(AdType::Rewarded, p));
        SafeInvoke(action, false);
        return;
    }
    _services.Logger->Log(kOrigin, "ShowRewardedAd ready [" + p + "]");
    // Unlike the interstitial proxy, this one also receives the service itself, so the service has
    // to outlive its use by the proxy.
    auto proxy = std::make_shared<ShowRewardedProxy>(_adsLoader, *this, _applovinMaxConfig, sdk_, _services.Analytics,
                                                     p, [action](bool rewarded) { SafeInvoke(action, rewarded); });
    _services.Analytics->TrackEvent(
        std::make_shared<AdStartEvent>(AdType::Rewarded, p, _applovinMaxConfig->ADUnitRewarded()));
    Start(std::move(proxy));
}

}  // namespace kit
