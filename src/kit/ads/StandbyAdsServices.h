/*
 * Provides ads services that can stand in for a real one without showing ads. The base class
 * refuses all show requests and answers the caller at once, so no callback is left waiting. The
 * two subclasses differ in what IsReady reports and in whether banner and MREC calls are
 * remembered.
 */
#pragma once

#include "kit/ads/IAdsService.h"

namespace kit {

// Shows nothing and answers every request with false.
class RefusingAdsService : public IReadyAdsService {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    void ShowInterstitial(const std::string&, std::shared_ptr<LevelContext>, Callback action) override {
        // An empty callback is allowed; calling an empty std::function would throw.
        if (action)
            action(false);
    }
    void ShowInterstitialForced(const std::string&, std::shared_ptr<LevelContext>, Callback action) override {
        if (action)
            action(false);
    }
    bool IsInterstitialReady() override { return false; }
    bool IsInterstitialReadyForShow() override { return false; }
    void ShowRewardedAd(const std::string&, Callback action, std::shared_ptr<LevelContext>) override {
        if (action)
            action(false);
    }
    bool IsRewardedAdReady() override { return false; }
    bool IsRewardedAdReadyForShow() override { return false; }
    bool IsReady() override { return ready_; }

protected:
    // Protected, so the ready answer is fixed by the subclass and does not change later.
    explicit RefusingAdsService(bool ready) : ready_(ready) {}

private:
    bool ready_;
};

// Before ads run: remembers the banner and MREC wishes so they can be replayed; shows nothing.
class NoopAdsService : public RefusingAdsService {
public:
    // Not ready, which tells this placeholder apart from DisabledAdsService.
    NoopAdsService() : RefusingAdsService(false) {}
    void ShowBanner() override { BannerShown = true; }
    void HideBanner() override { BannerShown = false; }
    void ShowMrec() override { MrecShown = true; }
    void HideMrec() override { MrecShown = false; }

    // Holds just the latest wish: show, hide, show leaves true. Interstitial and rewarded requests
    // are refused and not remembered.
    bool BannerShown = false;
    bool MrecShown = false;
};

// Ads switched off on this install.
class DisabledAdsService : public RefusingAdsService {
public:
    // Reports ready because nothing is still to come, although each ad query stays false.
    DisabledAdsService() : RefusingAdsService(true) {}
};

}  // namespace kit
