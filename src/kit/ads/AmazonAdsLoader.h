#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "adapters/ads/AdMediationSdk.h"
#include "adapters/ads/HeaderBiddingSdk.h"
#include "kit/ads/ApplovinMaxAdsLoader.h"

namespace kit {

// The header-bidding link: the first banner, MREC, interstitial and rewarded request of a run goes
// to the header-bidding SDK, and its answer (bid, error, or none within BidTimeoutSeconds) is
// handed to the mediation loader. Every later call goes to the mediation loader at once.
class AmazonAdsLoader : public IAdsLoader, public std::enable_shared_from_this<AmazonAdsLoader> {
public:
    static constexpr int AmazonVideoWidth = 320;
    static constexpr int AmazonVideoHeight = 480;
    static constexpr int AmazonPhoneBannerWidth = 320;
    static constexpr int AmazonPhoneBannerHeight = 50;
    static constexpr int AmazonTabletBannerWidth = 728;
    static constexpr int AmazonTabletBannerHeight = 90;
    static constexpr int AmazonMrecWidth = 300;
    static constexpr int AmazonMrecHeight = 250;
    static constexpr std::string_view AmazonAdResponseKey = "amazon_ad_response";
    static constexpr std::string_view AmazonAdErrorKey = "amazon_ad_error";
    // A request without an answer by then is given up and the mediation load goes ahead.
    static constexpr float BidTimeoutSeconds = 10;

    // Starts the header-bidding SDK when an app id is set.
    AmazonAdsLoader(std::shared_ptr<ApplovinMaxAdsLoader> inner, ZelvantoBaseServices services,
                    std::shared_ptr<ApplovinMaxConfig> config, std::shared_ptr<adapters::IHeaderBiddingSdk> sdk,
                    std::shared_ptr<adapters::IAdMediationSdk> mediation, bool debugDevice);

    AdsLoaderContext& Context() override { return inner_->Context(); }
    void InitializeBanner() override;
    void InitializeMrec() override;
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override;
    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override {
        return isLoadingInterstitial_ || inner_->IsLoadingInterstitial();
    }
    bool IsWaitingToStartLoadInterstitial() const override { return inner_->IsWaitingToStartLoadInterstitial(); }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return isLoadingRewarded_ || inner_->IsLoadingRewarded(); }
    bool IsWaitingToStartLoadRewarded() const override { return inner_->IsWaitingToStartLoadRewarded(); }
    void InvokeInterstitialReload() override { inner_->InvokeInterstitialReload(); }
    void InvokeRewardedReload() override { inner_->InvokeRewardedReload(); }
    void LoadBanner() override { inner_->LoadBanner(); }
    engine::Event<>& OnInterstitialReloadRequired() override { return inner_->OnInterstitialReloadRequired(); }
    engine::Event<>& OnRewardedReloadRequired() override { return inner_->OnRewardedReloadRequired(); }

    // Answers that come later are ignored.
    void Dispose() { disposed_ = true; }

private:
    struct Slot {
        std::shared_ptr<adapters::IBidRequest> request;
        bool sent = false;
    };
    // What to do with each outcome of one request.
    struct Handlers {
        std::function<void(const adapters::Bid&)> bid;
        std::function<void(const adapters::BidError&)> error;
        // The request threw or went unanswered.
        std::function<void()> none;
    };

    bool On() const { return !config_->AmazonAppId().empty(); }
    void Prepare(Slot& slot, const adapters::BidRequestSpec& spec, std::string_view failure);
    // Sends the request once; false when it cannot be sent (the caller goes on to mediation).
    bool Send(Slot& slot, std::string_view name, Handlers handlers);
    static std::string ErrorText(const adapters::BidError& error);

    std::shared_ptr<ApplovinMaxAdsLoader> inner_;
    ZelvantoBaseServices services_;
    std::shared_ptr<ApplovinMaxConfig> config_;
    std::shared_ptr<adapters::IHeaderBiddingSdk> sdk_;
    std::shared_ptr<adapters::IAdMediationSdk> mediation_;
    Slot banner_, mrec_, interstitial_, rewarded_;
    bool interstitialVideo_ = false;
    bool isLoadingInterstitial_ = false;
    bool isLoadingRewarded_ = false;
    bool disposed_ = false;
};

}  // namespace kit
