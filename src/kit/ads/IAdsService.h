/*
 * Separates the game from the concrete ads service, so that refusing, rate-limiting and real
 * services can be swapped or wrapped. Results come back through a bool callback rather than a
 * return value.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/analytics/LevelContext.h"

namespace kit {

// The kit's ads as the game calls them.
class IAdsService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IAdsService() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;
    // The callback may run before this call returns, as it does when a service refuses at once.
    virtual void ShowInterstitial(const std::string& interstitialId,
                                  std::shared_ptr<LevelContext> levelContext, Callback action) = 0;
    virtual void ShowInterstitialForced(const std::string& interstitialId,
                                        std::shared_ptr<LevelContext> levelContext, Callback action) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsInterstitialReadyForShow() = 0;
    // Here the callback comes before the level context, the reverse of the interstitial calls.
    virtual void ShowRewardedAd(const std::string& rewardedAdId, Callback action,
                                std::shared_ptr<LevelContext> levelContext) = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual bool IsRewardedAdReadyForShow() = 0;
};

// Readiness of the service as a whole, not of an ad: DisabledAdsService is ready yet never has an
// ad to show.
class IDeferredReady {
public:
    virtual ~IDeferredReady() = default;
    virtual bool IsReady() = 0;
};

// An ads service that can also say whether it is ready.
class IReadyAdsService : public IAdsService, public IDeferredReady {};

}  // namespace kit
