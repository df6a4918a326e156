/*
 * Declares the loader at the bottom of the chain, which owns the context and the reload events
 * that the wrapping loaders pass on by reference. Interstitial and rewarded ads each have their
 * own loading flag, waiting flag and retry count, so a failure of one does not delay the other.
 * Create it through a shared_ptr, because retries depend on weak_from_this.
 */
#pragma once

#include <memory>
#include <string_view>

#include "adapters/ads/AdMediationSdk.h"
#include "kit/ads/ApplovinMaxConfig.h"
#include "kit/ads/IAdsLoader.h"
#include "kit/core/ZelvantoBaseServices.h"

namespace kit {

// The innermost loader: loads through the mediation SDK and retries a failed interstitial or
// rewarded load after 2, 4, 8, 16, then 32 s for as long as it keeps failing. Main thread.
class ApplovinMaxAdsLoader : public IAdsLoader, public std::enable_shared_from_this<ApplovinMaxAdsLoader> {
public:
    ApplovinMaxAdsLoader(ZelvantoBaseServices services, std::shared_ptr<ApplovinMaxConfig> config,
                         std::shared_ptr<adapters::IAdMediationSdk> sdk);

    // Hands out the loader's own object, not a copy: the service writes BannerShown through it and
    // LoadBanner reads it here.
    AdsLoaderContext& Context() override { return context_; }
    // Nothing to subscribe to: banner and MREC loads are neither tracked by flags nor retried
    // here.
    void InitializeBanner() override {}
    void InitializeMrec() override {}
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override;
    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override { return isLoadingInterstitial_; }
    // True from a failed load until the reload event is raised, when no load is running but one is
    // due.
    bool IsWaitingToStartLoadInterstitial() const override { return isWaitingToStartLoadInterstitial_; }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return isLoadingRewarded_; }
    bool IsWaitingToStartLoadRewarded() const override { return isWaitingToStartLoadRewarded_; }
    void InvokeInterstitialReload() override;
    void InvokeRewardedReload() override;
    void LoadBanner() override;
    engine::Event<>& OnInterstitialReloadRequired() override { return onInterstitialReloadRequired_; }
    engine::Event<>& OnRewardedReloadRequired() override { return onRewardedReloadRequired_; }

    // The four setters pass a key and value straight to the SDK for the format's configured ad
    // unit; they keep nothing and start no load.
    void SetBannerLocalExtraParameter(const std::string& key, const std::string& value);
    void SetMrecLocalExtraParameter(const std::string& key, const std::string& value);
    void SetInterstitialLocalExtraParameter(const std::string& key, const std::string& value);
    void SetRewardedLocalExtraParameter(const std::string& key, const std::string& value);

    // Drops the SDK subscriptions; pending retries do nothing any more.
    void Dispose();

private:
    // The member pointer selects which reload runs after the delay; the operation text is used for
    // the log alone.
    void Retry(int& retryCount, std::string_view operation, void (ApplovinMaxAdsLoader::*reload)());

    ZelvantoBaseServices services_;
    std::shared_ptr<ApplovinMaxConfig> config_;
    std::shared_ptr<adapters::IAdMediationSdk> sdk_;
    AdsLoaderContext context_;
    bool isLoadingInterstitial_ = false;
    bool isWaitingToStartLoadInterstitial_ = false;
    bool isLoadingRewarded_ = false;
    bool isWaitingToStartLoadRewarded_ = false;
    // Failures in a row since the last successful load, from which the next delay is worked out.
    int interstitialRetryCount_ = 0;
    int rewardedRetryCount_ = 0;
    bool disposed_ = false;
    engine::Event<> onInterstitialReloadRequired_;
    engine::Event<> onRewardedReloadRequired_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace kit
