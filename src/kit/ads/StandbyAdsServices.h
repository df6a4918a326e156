#pragma once

#include "kit/ads/IAdsService.h"

namespace kit {

// Before ads run: remembers the banner and MREC wishes so they can be replayed; shows nothing.
class NoopAdsService : public IReadyAdsService {
public:
    void ShowBanner() override { BannerShown = true; }
    void HideBanner() override { BannerShown = false; }
    void ShowMrec() override { MrecShown = true; }
    void HideMrec() override { MrecShown = false; }
    void ShowInterstitial(const std::string&, std::shared_ptr<LevelContext>, Callback action) override {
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
    bool IsReady() override { return false; }

    bool BannerShown = false;
    bool MrecShown = false;
};

// Ads switched off on this install.
class DisabledAdsService : public IReadyAdsService {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    void ShowInterstitial(const std::string&, std::shared_ptr<LevelContext>, Callback action) override {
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
    bool IsReady() override { return true; }
};

}  // namespace kit
