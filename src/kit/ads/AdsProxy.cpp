/*
 * Carries one full-screen ad from the SDK's show call to its result. Run starts the show, and from
 * then on the SDK's events drive the proxy: they call the result callback, ask the loader for a
 * new ad and raise AdComplete last. Dispose must follow, because it is what drops the
 * subscriptions and gives the watch back. A rewarded show may play a loaded interstitial instead,
 * and _isShowingInterstitial then decides which events it obeys.
 */
#include "kit/ads/AdsProxy.h"

#include <algorithm>

#include "kit/ads/IAdsService.h"
#include "kit/ads/MediationRecords.h"
#include "kit/analytics/AdEvents.h"

namespace kit {

using adapters::MediationAdInfo;
using adapters::MediationErrorInfo;
using adapters::MediationFormat;

void AdsProxy::Run() {
    // Subscribing comes before showing, so an event raised during the show call itself is not
    // missed. The watch is counted before the show for the same reason.
    SubscribeToAdEvents();
    running_ = true;
    AdsLoader->Context().BeginWatching();
    ShowAdInternal();
}

void AdsProxy::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    UnsubscribeFromAdEvents();
    // A proxy disposed before Run has counted no watch; ending one here would take away the count
    // of another running show.
    if (running_)
        AdsLoader->Context().EndWatching();
}

// ---- interstitial -----------------------------------------------------------------------------

void ShowInterstitialProxy::ShowAdInternal() {
    sdk_->ShowInterstitial(MaxConfig->ADUnitInterstitial(), _placementId);
}

void ShowInterstitialProxy::SubscribeToAdEvents() {
    auto& events = sdk_->Events(MediationFormat::Interstitial);
    subscriptions_ += events.Hidden.Subscribe([this](const std::string&, const MediationAdInfo& info) {
        analytics_->TrackEvent(
            std::make_shared<AdShownEvent>(AdType::Interstitial, _placementId, true, ToAdInfo(info)));
        if (_resultCallback)
            _resultCallback(true);
        // Cleared before the reload is requested, so that info stored by the new load is not
        // wiped.
        AdsLoader->Context().LoadedInterAdInfo = nullptr;
        AdsLoader->InvokeInterstitialReload();
        // Raised last, when the callback has run and the reload is requested, so listeners find
        // the show fully handled.
        adComplete_.Raise();
    });
    subscriptions_ += events.DisplayFailed.Subscribe(
        [this](const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
            if (_resultCallback)
                _resultCallback(false);
            AdsLoader->InvokeInterstitialReload();
            adComplete_.Raise();
        });
}

// ---- rewarded ---------------------------------------------------------------------------------

bool ShowRewardedProxy::CheckIfShowInter() {
    // Chooses between the two formats and sends a replace event whenever the interstitial wins. It
    // wins outright if it is ready and no rewarded ad is; if both are ready, revenue decides.
    if (!MaxConfig->RewardedInterstitialEnabled())
        return false;
    const AdsLoaderContext& ctx = AdsLoader->Context();
    const bool interReady = _adsService.IsInterstitialReadyForShow();
    if (interReady && !_adsService.IsRewardedAdReady()) {
        // The info may be null even for a ready interstitial; the event then carries an empty
        // network name and revenue 0.
        const AdInfoPtr& inter = ctx.LoadedInterAdInfo;
        analytics_->TrackEvent(std::make_shared<AdRewardedReplaceEvent>(
            "reward_not_loaded", inter ? inter->NetworkName : std::string(), inter ? inter->Revenue : 0.0,
            std::nullopt, 0.0));
        return true;
    }
    // The comparison needs the info of both ads. If either is missing, the rewarded ad is kept.
    if (interReady && ctx.LoadedInterAdInfo && ctx.LoadedRewardedAdInfo) {
        const MaxSdkAdInfo& inter = *ctx.LoadedInterAdInfo;
        const MaxSdkAdInfo& rewarded = *ctx.LoadedRewardedAdInfo;
        const auto& ignored = MaxConfig->RewardedInterstitialIgnoredNetworks();
        const bool ignoredNetwork = std::find(ignored.begin(), ignored.end(), inter.NetworkName) != ignored.end();
        // The test is strict: 0.02 against 0.01 swaps, while 0.01 against 0.01 keeps the rewarded
        // ad. An interstitial from an ignored network does not win here at any revenue.
        if (!ignoredNetwork && inter.Revenue > rewarded.Revenue) {
            analytics_->TrackEvent(std::make_shared<AdRewardedReplaceEvent>(
                "inter_gt_cpm", inter.NetworkName, inter.Revenue, rewarded.NetworkName, rewarded.Revenue));
            return true;
        }
    }
    return false;
}

void ShowRewardedProxy::ShowAdInternal() {
    // Stored before the show call, because the handlers read it to tell whether an event belongs
    // to this show.
    _isShowingInterstitial = CheckIfShowInter();
    if (_isShowingInterstitial)
        sdk_->ShowInterstitial(MaxConfig->ADUnitInterstitial(), _placementId);
    else
        sdk_->ShowRewardedAd(MaxConfig->ADUnitRewarded(), _placementId);
}

void ShowRewardedProxy::Finish(bool result, bool interstitial) {
    if (_resultCallback)
        _resultCallback(result);
    // `interstitial` names the slot that was used up, not the format the caller asked for, so the
    // matching info is cleared and the matching slot reloaded.
    if (interstitial) {
        AdsLoader->Context().LoadedInterAdInfo = nullptr;
        AdsLoader->InvokeInterstitialReload();
    } else {
        AdsLoader->Context().LoadedRewardedAdInfo = nullptr;
        AdsLoader->InvokeRewardedReload();
    }
    adComplete_.Raise();
}

void ShowRewardedProxy::SubscribeToAdEvents() {
    auto& inter = sdk_->Events(MediationFormat::Interstitial);
    auto& rewarded = sdk_->Events(MediationFormat::Rewarded);
    subscriptions_ += inter.Hidden.Subscribe([this](const std::string&, const MediationAdInfo& info) {
        if (!_isShowingInterstitial)
            return;
        // Tracked as Rewarded although an interstitial played, since a rewarded show was
        // requested. Closing it is enough to succeed, as no reward event is awaited on this path.
        analytics_->TrackEvent(std::make_shared<AdShownEvent>(AdType::Rewarded, _placementId, true, ToAdInfo(info)));
        Finish(true, true);
    });
    subscriptions_ += inter.DisplayFailed.Subscribe(
        [this](const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
            if (_isShowingInterstitial)
                Finish(false, true);
        });
    // A rewarded proxy that shows an interstitial does not follow rewarded ads.
    subscriptions_ += rewarded.RewardReceived.Subscribe([this](const std::string&, const MediationAdInfo& info) {
        if (_isShowingInterstitial)
            return;
        analytics_->TrackEvent(std::make_shared<AdRewardCompleteEvent>(AdType::Rewarded, _placementId, ToAdInfo(info)));
        // Only remembers the reward; the caller hears of it when the ad is hidden.
        _isRewardedSuccess = true;
    });
    subscriptions_ += rewarded.Hidden.Subscribe([this](const std::string&, const MediationAdInfo& info) {
        if (_isShowingInterstitial)
            return;
        analytics_->TrackEvent(
            std::make_shared<AdShownEvent>(AdType::Rewarded, _placementId, _isRewardedSuccess, ToAdInfo(info)));
        // Passes on the flag as it stands, so an ad closed before its reward arrived gives false.
        Finish(_isRewardedSuccess, false);
    });
    subscriptions_ += rewarded.DisplayFailed.Subscribe(
        [this](const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
            if (!_isShowingInterstitial)
                Finish(false, false);
        });
}

}  // namespace kit
