/*
 * Gives every link of the loader chain the same calls, so one loader can stand in front of
 * another. Interstitial and rewarded ads have loading, waiting and reload calls; the banner and
 * the medium rectangle are initialized and created instead, and only the banner has a load call of
 * its own.
 */
#pragma once

#include "engine/core/Event.h"
#include "kit/ads/AdsLoaderContext.h"

namespace kit {

// One link of the loader chain: ad quality, then header bidding, then mediation.
class IAdsLoader {
public:
    virtual ~IAdsLoader() = default;
    virtual AdsLoaderContext& Context() = 0;
    virtual void InitializeBanner() = 0;
    virtual void InitializeMrec() = 0;
    virtual void InitializeInterstitial() = 0;
    virtual void InitializeRewarded() = 0;
    virtual void CreateBanner() = 0;
    virtual void CreateMrec() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsLoadingInterstitial() const = 0;
    virtual bool IsWaitingToStartLoadInterstitial() const = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsLoadingRewarded() const = 0;
    virtual bool IsWaitingToStartLoadRewarded() const = 0;
    virtual void InvokeInterstitialReload() = 0;
    virtual void InvokeRewardedReload() = 0;
    virtual void LoadBanner() = 0;
    // Returns the event itself by reference, so a caller can subscribe to it directly.
    virtual engine::Event<>& OnInterstitialReloadRequired() = 0;
    virtual engine::Event<>& OnRewardedReloadRequired() = 0;
};

}  // namespace kit
