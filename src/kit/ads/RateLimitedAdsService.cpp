/*
 * Wraps another ads service and holds back interstitials that come too soon. ShowInterstitial
 * first asks CanShowInterstitial, which compares the clock with the app's start and with two
 * stored times. Those times are written by the callbacks wrapped around each show, and only when
 * the ad reports success. Rewarded ads are not limited themselves, but a successful one delays the
 * next interstitial.
 */
#include "kit/ads/RateLimitedAdsService.h"

#include <fmt/format.h>

#include "kit/ads/AdsServiceConfig.h"

namespace kit {

namespace {
constexpr std::string_view kOrigin = AdsServiceConfig::LoggerOrigin;
}

RateLimitedAdsService::RateLimitedAdsService(std::shared_ptr<IReadyAdsService> impl, ZelvantoBaseServices services,
                                             std::function<double()> now)
    : _impl(std::move(impl)), _services(std::move(services)), now_(std::move(now)) {}

bool RateLimitedAdsService::CanShowInterstitial() {
    // Declared first because config may refer to it until the method ends.
    const AdConfig fallback;
    const AdConfig& config = _services.Data ? _services.Data->AdConfig() : fallback;
    const float now = static_cast<float>(now_());
    ILoggerService& logger = *_services.Logger;
    // The comparison is strict: with a limit of 30, a call at 29.9 seconds is blocked and one at
    // 30 goes on to the next rule.
    if (now < config.skipAfterAppStart) {
        logger.Log(kOrigin, fmt::format("Interstitial rate-limited | skipAfterAppStart: {0} | Seconds since start: {1:.2f}",
                                        config.skipAfterAppStart, now));
        return false;
    }
    // With a limit of 60 and the last interstitial at 100, a call at 159 is blocked and one at 160
    // passes. Until one has been shown the stored time is 0, so this gap also runs from the app's
    // start.
    const float sinceInter = now - _lastInterstitialPerformedAt;
    if (sinceInter < config.skipAfterAnyInterstitial) {
        logger.Log(kOrigin, fmt::format("Interstitial rate-limited | skipAfterAnyInterstitial: {0} | "
                                        "Seconds since inter: {1:.2f} | Seconds since start: {2:.2f} | "
                                        "Last inter at: {3:.2f}",
                                        config.skipAfterAnyInterstitial, sinceInter, now,
                                        _lastInterstitialPerformedAt));
        return false;
    }
    const float sinceRewarded = now - _lastRewardedPerformedAt;
    if (sinceRewarded < config.skipAfterAnyRewarded) {
        logger.Log(kOrigin, fmt::format("Interstitial rate-limited | skipAfterAnyRewarded: {0} | "
                                        "Seconds since reward: {1:.2f} | Seconds since start: {2:.2f} | "
                                        "Last rewarded at: {3:.2f}",
                                        config.skipAfterAnyRewarded, sinceRewarded, now, _lastRewardedPerformedAt));
        return false;
    }
    // Reached when no rule blocks, so true means both allowed and loaded. A false from here writes
    // no rate-limit log.
    return _impl->IsInterstitialReady();
}

// Wraps the caller's callback. The time is taken when the result arrives, not when the show is
// requested: requested at 100 and reported at 130, the gap runs from 130. The wrapper captures
// this, so the service must still exist when the result arrives.
IAdsService::Callback RateLimitedAdsService::RecordInterstitial(Callback action) {
    return [this, action = std::move(action)](bool shown) {
        // Stored before the caller's action runs, so an action that asks for another interstitial
        // already meets the new gap.
        if (shown)
            _lastInterstitialPerformedAt = static_cast<float>(now_());
        if (action)
            action(shown);
    };
}

void RateLimitedAdsService::ShowInterstitial(const std::string& interstitialId,
                                             std::shared_ptr<LevelContext> levelContext, Callback action) {
    // A refused caller gets its answer at once, inside this call, and the wrapped service is not
    // asked to show anything.
    if (!CanShowInterstitial()) {
        if (action)
            action(false);
        return;
    }
    _impl->ShowInterstitial(interstitialId, std::move(levelContext), RecordInterstitial(std::move(action)));
}

void RateLimitedAdsService::ShowInterstitialForced(const std::string& interstitialId,
                                                   std::shared_ptr<LevelContext> levelContext, Callback action) {
    // Skips the rules, but a successful show still restarts the gap for later unforced
    // interstitials.
    _impl->ShowInterstitial(interstitialId, std::move(levelContext), RecordInterstitial(std::move(action)));
}

void RateLimitedAdsService::ShowRewardedAd(const std::string& rewardedAdId, Callback action,
                                           std::shared_ptr<LevelContext> levelContext) {
    _impl->ShowRewardedAd(
        rewardedAdId,
        [this, action = std::move(action)](bool rewarded) {
            // An ad that ends without a reward leaves the stored time alone and so does not delay
            // interstitials.
            if (rewarded)
                _lastRewardedPerformedAt = static_cast<float>(now_());
            if (action)
                action(rewarded);
        },
        std::move(levelContext));
}

}  // namespace kit
