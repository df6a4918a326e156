/*
 * Puts one Amazon bid in front of the first load of each ad slot, then lets the wrapped MAX loader
 * do the loading. The Initialize methods prepare a bid request per slot, and the first create or
 * load sends it. The bid response or error is attached to the inner loader as a local extra
 * parameter before the inner call; a time-out goes on without one. Later calls, and slots without
 * a request, go straight to the inner loader, so Initialize has to come first for a bid to be
 * made.
 */
#include "kit/ads/AmazonAdsLoader.h"

#include <exception>

#include <fmt/format.h>

#include "kit/ads/AdsServiceConfig.h"

namespace kit {

using adapters::BidRequestKind;
using adapters::BidRequestSpec;

namespace {
constexpr std::string_view kOrigin = AdsServiceConfig::LoggerOrigin;
}

AmazonAdsLoader::AmazonAdsLoader(std::shared_ptr<ApplovinMaxAdsLoader> inner, ZelvantoBaseServices services,
                                 std::shared_ptr<ApplovinMaxConfig> config,
                                 std::shared_ptr<adapters::IHeaderBiddingSdk> sdk,
                                 std::shared_ptr<adapters::IAdMediationSdk> mediation, bool debugDevice)
    : inner_(std::move(inner)),
      services_(std::move(services)),
      config_(std::move(config)),
      sdk_(std::move(sdk)),
      mediation_(std::move(mediation)) {
    // When off, the SDK is not touched here or in Prepare. The slots then have no request, and
    // this loader merely passes calls on.
    if (!On())
        return;
    // A failing SDK is logged and not passed on, because the MAX loader behind this one can work
    // without bids.
    try {
        sdk_->Initialize(config_->AmazonAppId());
        if (debugDevice) {
            sdk_->EnableLogging(true);
            sdk_->EnableTesting(true);
        }
        sdk_->SetSupportedRichMediaVersions({"1.0", "2.0", "3.0"});
        sdk_->UseCustomRichMediaPolicy();
    } catch (...) {
        services_.Logger->LogError(kOrigin, "Amazon initialization failure", std::current_exception());
    }
}

std::string AmazonAdsLoader::ErrorText(const adapters::BidError& error) {
    // Code 3 with the message "no fill" becomes "3:no fill".
    return fmt::format("{0}:{1}", error.code, error.message);
}

// Leaves slot.request unset when the loader is off, the slot id is empty or the SDK throws. Send
// then returns false and the slot loads without a bid.
void AmazonAdsLoader::Prepare(Slot& slot, const BidRequestSpec& spec, std::string_view failure) {
    if (!On() || spec.slotId.empty())
        return;
    try {
        slot.request = sdk_->CreateBidRequest(spec);
    } catch (...) {
        services_.Logger->LogError(kOrigin, failure, std::current_exception());
    }
}

void AmazonAdsLoader::InitializeBanner() {
    // Both conditions must hold, so a tablet without a tablet unit falls back to the phone unit.
    // Size and unit are chosen together and have to stay paired.
    const bool tablet = mediation_->IsTablet() && !config_->ADUnitAmazonBannerTablet().empty();
    const BidRequestSpec spec =
        tablet ? BidRequestSpec{BidRequestKind::Banner, AmazonTabletBannerWidth, AmazonTabletBannerHeight,
                                config_->ADUnitAmazonBannerTablet()}
               : BidRequestSpec{BidRequestKind::Banner, AmazonPhoneBannerWidth, AmazonPhoneBannerHeight,
                                config_->ADUnitAmazonBannerMobile()};
    Prepare(banner_, spec, "Unable to create Banner ad request");
}

void AmazonAdsLoader::InitializeMrec() {
    Prepare(mrec_,
            BidRequestSpec{BidRequestKind::Banner, AmazonMrecWidth, AmazonMrecHeight, config_->ADUnitAmazonMrec()},
            "Unable to create MREC ad request");
}

void AmazonAdsLoader::InitializeInterstitial() {
    // Kept in a member because LoadInterstitial names the kind of request in its log lines.
    interstitialVideo_ = config_->AdConfig().adSlots.amazonVideoInterstitialEnabled;
    const BidRequestSpec spec =
        interstitialVideo_
            ? BidRequestSpec{BidRequestKind::Video, AmazonVideoWidth, AmazonVideoHeight,
                             config_->ADUnitAmazonInterstitial()}
            : BidRequestSpec{BidRequestKind::StaticInterstitial, 0, 0, config_->ADUnitAmazonInterstitial()};
    Prepare(interstitial_, spec, "Unable to create Interstitial ad request");
    // Runs whether or not a request could be prepared, since the inner slot is needed either way.
    inner_->InitializeInterstitial();
}

void AmazonAdsLoader::InitializeRewarded() {
    Prepare(rewarded_,
            BidRequestSpec{BidRequestKind::Video, AmazonVideoWidth, AmazonVideoHeight,
                           config_->ADUnitAmazonRewarded()},
            "Unable to create Rewarded ad request");
    inner_->InitializeRewarded();
}

// Sends the slot's request once. True means the outcome arrives later through one of the handlers,
// so the caller must not load as well; false means no handler will follow and the caller goes to
// the inner loader itself. After a successful send, slot.sent stays true, which limits the slot to
// one bid.
bool AmazonAdsLoader::Send(Slot& slot, std::string_view name, Handlers handlers) {
    if (!slot.request || slot.sent)
        return false;
    slot.sent = true;
    // One outcome per request: the first of bid, error and time-out wins.
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<AmazonAdsLoader> weak = weak_from_this();
    // Claims the outcome as well as testing it, so a handler calls it just once. If a bid comes
    // first, the later time-out gets null and returns without starting a second inner load. A
    // disposed or destroyed loader gives null too.
    auto live = [weak, answered]() -> std::shared_ptr<AmazonAdsLoader> {
        auto self = weak.lock();
        if (!self || self->disposed_ || *answered)
            return nullptr;
        *answered = true;
        return self;
    };
    try {
        slot.request->LoadAd(
            [live, bid = handlers.bid](const adapters::Bid& b) {
                if (live())
                    bid(b);
            },
            [live, error = handlers.error](const adapters::BidError& e) {
                if (live())
                    error(e);
            });
    } catch (...) {
        // Left unsent, so the next call may try again.
        *answered = true;
        slot.sent = false;
        return false;
    }
    // Guards against an SDK that never answers, which would leave the slot unloaded. The name is
    // copied because the view may point to a temporary, as in LoadInterstitial, that is gone when
    // the delay ends.
    services_.Threading->ExecuteOnMainThread(
        [live, none = handlers.none, name = std::string(name), logger = services_.Logger] {
            if (!live())
                return;
            logger->LogWarning(kOrigin, fmt::format("APS {0} request got no answer in {1:.0f}s", name,
                                                    BidTimeoutSeconds));
            none();
        },
        BidTimeoutSeconds);
    return true;
}

void AmazonAdsLoader::CreateBanner() {
    ApplovinMaxAdsLoader* inner = inner_.get();
    ILoggerService* logger = services_.Logger.get();
    // In each handler the extra parameter is set before CreateBanner, so that it is in place when
    // the inner loader creates the ad.
    const bool sent = Send(
        banner_, "Banner",
        {[inner, logger](const adapters::Bid& bid) {
             logger->Log(kOrigin, "APS Banner success [" + bid.pricePoint + "]");
             inner->SetBannerLocalExtraParameter(std::string(AmazonAdResponseKey), bid.response);
             inner->CreateBanner();
         },
         [inner, logger](const adapters::BidError& error) {
             logger->LogWarning(kOrigin, fmt::format("APS Banner failed [{0}:{1}]", error.code, error.message));
             inner->SetBannerLocalExtraParameter(std::string(AmazonAdErrorKey), ErrorText(error));
             inner->CreateBanner();
         },
         [inner] { inner->CreateBanner(); }});
    // No bid is under way, so no handler will create the banner; it is done here.
    if (!sent)
        inner_->CreateBanner();
}

void AmazonAdsLoader::CreateMrec() {
    ApplovinMaxAdsLoader* inner = inner_.get();
    // Follows the banner's pattern, but writes no log line of its own for a bid or an error.
    const bool sent = Send(mrec_, "MREC",
                           {[inner](const adapters::Bid& bid) {
                                inner->SetMrecLocalExtraParameter(std::string(AmazonAdResponseKey), bid.response);
                                inner->CreateMrec();
                            },
                            [inner](const adapters::BidError& error) {
                                inner->SetMrecLocalExtraParameter(std::string(AmazonAdErrorKey), ErrorText(error));
                                inner->CreateMrec();
                            },
                            [inner] { inner->CreateMrec(); }});
    if (!sent)
        inner_->CreateMrec();
}

void AmazonAdsLoader::LoadInterstitial() {
    // Only the first load waits for a bid. Reloads find sent set and skip the flag and the
    // handlers.
    if (!interstitial_.request || interstitial_.sent) {
        inner_->LoadInterstitial();
        return;
    }
    ApplovinMaxAdsLoader* inner = inner_.get();
    ILoggerService* logger = services_.Logger.get();
    bool* loading = &isLoadingInterstitial_;
    const std::string kind = interstitialVideo_ ? "Video" : "Static";
    // Raised before Send, because a handler may run within it and clear the flag; raising it
    // afterwards would leave it stuck at true.
    isLoadingInterstitial_ = true;
    const bool sent = Send(
        interstitial_, kind + " Interstitial",
        {[inner, logger, loading, kind](const adapters::Bid& bid) {
             *loading = false;
             logger->Log(kOrigin, "APS " + kind + " Interstitial success [" + bid.pricePoint + "]");
             inner->SetInterstitialLocalExtraParameter(std::string(AmazonAdResponseKey), bid.response);
             inner->LoadInterstitial();
         },
         [inner, logger, loading, kind](const adapters::BidError& error) {
             *loading = false;
             logger->LogWarning(kOrigin, fmt::format("APS {0} Interstitial failed [{1}:{2}]", kind, error.code,
                                                     error.message));
             inner->SetInterstitialLocalExtraParameter(std::string(AmazonAdErrorKey), ErrorText(error));
             inner->LoadInterstitial();
         },
         [inner, loading] {
             *loading = false;
             inner->LoadInterstitial();
         }});
    // The handlers that would have lowered the flag and loaded the ad will not run, so both are
    // done here.
    if (!sent) {
        isLoadingInterstitial_ = false;
        inner_->LoadInterstitial();
    }
}

// Works like LoadInterstitial with its own slot and flag. The request is a video one in all cases,
// so the log lines need no kind.
void AmazonAdsLoader::LoadRewarded() {
    if (!rewarded_.request || rewarded_.sent) {
        inner_->LoadRewarded();
        return;
    }
    ApplovinMaxAdsLoader* inner = inner_.get();
    ILoggerService* logger = services_.Logger.get();
    bool* loading = &isLoadingRewarded_;
    isLoadingRewarded_ = true;
    const bool sent = Send(
        rewarded_, "Rewarded",
        {[inner, logger, loading](const adapters::Bid& bid) {
             *loading = false;
             logger->Log(kOrigin, "APS Rewarded success [" + bid.pricePoint + "]");
             inner->SetRewardedLocalExtraParameter(std::string(AmazonAdResponseKey), bid.response);
             inner->LoadRewarded();
         },
         [inner, logger, loading](const adapters::BidError& error) {
             *loading = false;
             logger->LogWarning(kOrigin,
                                fmt::format("APS Rewarded failed [{0}:{1}]", error.code, error.message));
             inner->SetRewardedLocalExtraParameter(std::string(AmazonAdErrorKey), ErrorText(error));
             inner->LoadRewarded();
         },
         [inner, loading] {
             *loading = false;
             inner->LoadRewarded();
         }});
    if (!sent) {
        // Lowered before the inner load, as in the handlers, so the flag covers only the wait for
        // the bid and not the load that follows.
        isLoadingRewarded_ = false;
        inner_->LoadRewarded();
    }
}

}  // namespace kit
