/*
 * Turns load calls into mediation SDK calls and follows the SDK's answers for interstitial and
 * rewarded ads. A load sets the format's loading flag; the Loaded event clears it, resets the
 * retry count and stores the ad info in the shared context, while LoadFailed starts a delayed
 * retry. When the delay is over the loader does not load again by itself but raises a reload
 * event, so that the subscriber can load through the outermost loader. The Initialize methods must
 * run before the first load, or the flags are never cleared.
 */
#include "kit/ads/ApplovinMaxAdsLoader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "kit/ads/AdsServiceConfig.h"
#include "kit/ads/MediationRecords.h"

namespace kit {

using adapters::MediationFormat;

ApplovinMaxAdsLoader::ApplovinMaxAdsLoader(ZelvantoBaseServices services, std::shared_ptr<ApplovinMaxConfig> config,
                                           std::shared_ptr<adapters::IAdMediationSdk> sdk)
    : services_(std::move(services)), config_(std::move(config)), sdk_(std::move(sdk)) {}

void ApplovinMaxAdsLoader::InitializeInterstitial() {
    auto& events = sdk_->Events(MediationFormat::Interstitial);
    subscriptions_ += events.Loaded.Subscribe([this](const std::string&, const adapters::MediationAdInfo& info) {
        isLoadingInterstitial_ = false;
        interstitialRetryCount_ = 0;
        context_.LoadedInterAdInfo = ToAdInfo(info);
    });
    // The loading flag goes down and the waiting flag goes up together, so during the delay the
    // format still shows as busy to a caller that checks both.
    subscriptions_ += events.LoadFailed.Subscribe([this](const std::string&, const adapters::MediationErrorInfo&) {
        isLoadingInterstitial_ = false;
        isWaitingToStartLoadInterstitial_ = true;
        Retry(interstitialRetryCount_, "InvokeInterstitialReload", &ApplovinMaxAdsLoader::InvokeInterstitialReload);
    });
}

void ApplovinMaxAdsLoader::InitializeRewarded() {
    auto& events = sdk_->Events(MediationFormat::Rewarded);
    subscriptions_ += events.Loaded.Subscribe([this](const std::string&, const adapters::MediationAdInfo& info) {
        isLoadingRewarded_ = false;
        rewardedRetryCount_ = 0;
        context_.LoadedRewardedAdInfo = ToAdInfo(info);
    });
    subscriptions_ += events.LoadFailed.Subscribe([this](const std::string&, const adapters::MediationErrorInfo&) {
        isLoadingRewarded_ = false;
        isWaitingToStartLoadRewarded_ = true;
        Retry(rewardedRetryCount_, "InvokeRewardedReload", &ApplovinMaxAdsLoader::InvokeRewardedReload);
    });
}

// Takes the counter by reference and raises it first, so the first failure waits 2^1 = 2 s. The
// exponent stops at 5: the fifth failure and the sixth both wait 32 s. The counter itself goes on
// rising until a load succeeds.
void ApplovinMaxAdsLoader::Retry(int& retryCount, std::string_view operation,
                                 void (ApplovinMaxAdsLoader::*reload)()) {
    ++retryCount;
    const double delay = std::pow(2.0, std::min(5, retryCount));
    services_.Logger->LogWarning(AdsServiceConfig::LoggerOrigin,
                                 fmt::format("Ad load failed. Calling {0} in {1:.2f}s", operation, delay));
    // The delayed task holds a weak pointer, so it neither keeps the loader alive nor touches a
    // destroyed one. The loader has to be owned by a shared_ptr; otherwise this pointer is empty
    // and the retry does nothing.
    std::weak_ptr<ApplovinMaxAdsLoader> weak = weak_from_this();
    services_.Threading->ExecuteOnMainThread(
        [weak, reload] {
            if (auto self = weak.lock(); self && !self->disposed_)
                ((*self).*reload)();
        },
        static_cast<float>(delay));
}

void ApplovinMaxAdsLoader::CreateBanner() {
    const std::string& unit = config_->ADUnitBanner();
    sdk_->CreateBanner(unit, config_->BannerPosition());
    // Without auto refresh the SDK no longer replaces the banner on its own timer, so a new one
    // has to be asked for through LoadBanner.
    if (config_->BannerMonitoringEnabled())
        sdk_->StopBannerAutoRefresh(unit);
    // Zero alpha makes the background transparent.
    sdk_->SetBannerBackgroundColor(unit, adapters::Rgba{0, 0, 0, 0});
    services_.Analytics->TrackEvent(std::make_shared<AdRequestEvent>(AdType::Banner));
}

void ApplovinMaxAdsLoader::CreateMrec() {
    sdk_->CreateMRec(config_->ADUnitMrec(), adapters::AdViewPosition::Centered);
    services_.Analytics->TrackEvent(std::make_shared<AdRequestEvent>(AdType::MRec));
}

void ApplovinMaxAdsLoader::LoadInterstitial() {
    // Set before the SDK call: if the answer came during that call, setting the flag afterwards
    // would leave it true with no load running.
    isLoadingInterstitial_ = true;
    sdk_->LoadInterstitial(config_->ADUnitInterstitial());
    services_.Analytics->TrackEvent(std::make_shared<AdRequestEvent>(AdType::Interstitial));
}

void ApplovinMaxAdsLoader::LoadRewarded() {
    isLoadingRewarded_ = true;
    sdk_->LoadRewardedAd(config_->ADUnitRewarded());
    services_.Analytics->TrackEvent(std::make_shared<AdRequestEvent>(AdType::Rewarded));
}

// The waiting flag is cleared before the event is raised because the subscriber may start the next
// load inside Raise. It can also be called without a failed load before it, as after a blocked ad.
void ApplovinMaxAdsLoader::InvokeInterstitialReload() {
    isWaitingToStartLoadInterstitial_ = false;
    onInterstitialReloadRequired_.Raise();
}

void ApplovinMaxAdsLoader::InvokeRewardedReload() {
    isWaitingToStartLoadRewarded_ = false;
    onRewardedReloadRequired_.Raise();
}

void ApplovinMaxAdsLoader::LoadBanner() {
    // The flag is set and cleared by the service's ShowBanner and HideBanner. For a hidden banner
    // nothing is loaded and no request is tracked.
    if (!context_.BannerShown)
        return;
    sdk_->LoadBanner(config_->ADUnitBanner());
    services_.Analytics->TrackEvent(std::make_shared<AdRequestEvent>(AdType::Banner));
}

void ApplovinMaxAdsLoader::SetBannerLocalExtraParameter(const std::string& key, const std::string& value) {
    sdk_->SetLocalExtraParameter(MediationFormat::Banner, config_->ADUnitBanner(), key, value);
}

void ApplovinMaxAdsLoader::SetMrecLocalExtraParameter(const std::string& key, const std::string& value) {
    sdk_->SetLocalExtraParameter(MediationFormat::MRec, config_->ADUnitMrec(), key, value);
}

void ApplovinMaxAdsLoader::SetInterstitialLocalExtraParameter(const std::string& key, const std::string& value) {
    sdk_->SetLocalExtraParameter(MediationFormat::Interstitial, config_->ADUnitInterstitial(), key, value);
}

void ApplovinMaxAdsLoader::SetRewardedLocalExtraParameter(const std::string& key, const std::string& value) {
    sdk_->SetLocalExtraParameter(MediationFormat::Rewarded, config_->ADUnitRewarded(), key, value);
}

// Sets the flag first, since retries already queued cannot be withdrawn and check it when they
// run. Clearing the two events also cuts off subscribers, so a later InvokeInterstitialReload or
// InvokeRewardedReload reaches nobody.
void ApplovinMaxAdsLoader::Dispose() {
    disposed_ = true;
    subscriptions_.Clear();
    onInterstitialReloadRequired_.Clear();
    onRewardedReloadRequired_.Clear();
}

}  // namespace kit
