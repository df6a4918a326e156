/*
 * Gives ads code one place to ask for settings that come from two sources. Switches and intervals
 * go through AdConfig() and can change whenever the data service's configuration does. Ad unit ids
 * come from the market configuration stored at construction and stay fixed, except that a remote
 * switch picks between two Amazon interstitial ids.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adapters/ads/AdMediationSdk.h"
#include "kit/core/AppRegistrySettings.h"
#include "kit/core/IDataService.h"

namespace kit {

// The ads settings every ads class reads: the remote ad configuration (read anew on each access)
// and the store's ad unit ids. Without a data service the configuration's defaults apply.
class ApplovinMaxConfig {
public:
    ApplovinMaxConfig(std::shared_ptr<IDataService> dataService, AppMarketConfig appMarketConfig)
        : _dataService(std::move(dataService)), _appMarketConfig(std::move(appMarketConfig)) {}

    // The return type is qualified because this method takes the name AdConfig inside the class.
    const kit::AdConfig& AdConfig() const;

    bool BannerEnabled() const { return AdConfig().adSlots.bannerEnabled; }
    bool InterEnabled() const { return AdConfig().adSlots.interEnabled; }
    bool RewardEnabled() const { return AdConfig().adSlots.rewardEnabled; }
    bool MrecEnabled() const { return AdConfig().adSlots.mrecEnabled; }
    adapters::AdViewPosition BannerPosition() const {
        // The configured number is cast without a range check, so it has to follow the numbering
        // of AdViewPosition.
        return static_cast<adapters::AdViewPosition>(AdConfig().adSlots.bannerPosition);
    }
    bool RewardedInterstitialEnabled() const { return AdConfig().adSlots.rewardedInterstitial.enabled; }
    // Refers into the current configuration, so read it again rather than keeping the reference.
    const std::vector<std::string>& RewardedInterstitialIgnoredNetworks() const {
        return AdConfig().adSlots.rewardedInterstitial.ignoredNetworks;
    }
    bool AppHarbrEnabled() const { return AdConfig().appHarbr.enabled; }
    // Monitoring needs the parent switch too: enabled = false with bannerMonitoringEnabled = true
    // gives false.
    bool BannerMonitoringEnabled() const {
        return AdConfig().appHarbr.enabled && AdConfig().appHarbr.bannerMonitoringEnabled;
    }
    int BannerRefreshInterval() const { return AdConfig().appHarbr.bannerRefreshRate; }
    bool ShowMediationDebugger() const { return AdConfig().maxSdkShowMediationDebugger; }

    // The ids are returned by reference into this object's own copy, so they last as long as the
    // object.
    const std::string& ADUnitBanner() const { return _appMarketConfig.applovin.adUnitBanner; }
    const std::string& ADUnitInterstitial() const { return _appMarketConfig.applovin.adUnitInterstitial; }
    const std::string& ADUnitRewarded() const { return _appMarketConfig.applovin.adUnitRewarded; }
    const std::string& ADUnitMrec() const { return _appMarketConfig.applovin.adUnitMrec; }

    const std::string& AmazonAppId() const { return _appMarketConfig.amazon.appId; }
    const std::string& ADUnitAmazonBannerMobile() const { return _appMarketConfig.amazon.bannerMobile; }
    const std::string& ADUnitAmazonBannerTablet() const { return _appMarketConfig.amazon.bannerTablet; }
    const std::string& ADUnitAmazonMrec() const { return _appMarketConfig.amazon.mrec; }
    const std::string& ADUnitAmazonRewarded() const { return _appMarketConfig.amazon.rewarded; }
    // Chosen anew on each call, so two calls can return different ids if the remote switch flips
    // between them.
    const std::string& ADUnitAmazonInterstitial() const {
        return AdConfig().adSlots.amazonVideoInterstitialEnabled ? _appMarketConfig.amazon.interstitialVideo
                                                                 : _appMarketConfig.amazon.interstitialStatic;
    }

private:
    // May be null; AdConfig() then falls back to the defaults.
    std::shared_ptr<IDataService> _dataService;
    AppMarketConfig _appMarketConfig;
};

}  // namespace kit
