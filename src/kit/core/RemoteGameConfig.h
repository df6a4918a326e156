/*
 * Plain records that describe the JSON to a visitor. Each Visit passes the JSON key and a
 * reference to the field, and RemoteGameConfig, the root, reaches the nested records through their
 * own Visit methods. A new field needs both a member and a line in Visit, or it keeps its default
 * whatever the JSON says. The quoted keys are the contract with the remote configuration: a member
 * may be renamed freely, a key may not.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

// The kit's own fields of the "game_config" object of the studio's remote configuration. A field
// absent from the JSON keeps the default of a new record.

namespace kit {

// Base of every section read from "game_config"; the game derives its own section from it.
struct ZelvantoConfig {
    // Makes the type polymorphic, which the dynamic_pointer_cast in IDataService::GetCustomConfig
    // requires to get from this base to the game's type.
    virtual ~ZelvantoConfig() = default;
};

struct RewardedInterstitialConfig {
    bool enabled = false;
    // Starts with one entry, so a missing key does not mean an empty list.
    std::vector<std::string> ignoredNetworks{"Facebook"};
    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("ignoredNetworks", ignoredNetworks);
    }
};

// The banner, inter and reward switches start on; the mrec and Amazon switches and the rewarded
// interstitial start off and need the configuration to turn them on.
struct AdSlots {
    bool bannerEnabled = true;
    bool interEnabled = true;
    bool rewardEnabled = true;
    bool mrecEnabled = false;
    bool amazonVideoInterstitialEnabled = false;
    int bannerPosition = 7;
    RewardedInterstitialConfig rewardedInterstitial;
    template <class V>
    void Visit(V& v) {
        v("bannerEnabled", bannerEnabled);
        v("interEnabled", interEnabled);
        v("rewardEnabled", rewardEnabled);
        v("mrecEnabled", mrecEnabled);
        v("amazonVideoInterstitialEnabled", amazonVideoInterstitialEnabled);
        v("bannerPosition", bannerPosition);
        v("rewardedInterstitial", rewardedInterstitial);
    }
};

struct AppHarbrConfig {
    bool enabled = false;
    // Optional, so a key that was not given can be told from an empty one.
    std::optional<std::string> apiKey;
    int limitFullscreenAdsInSeconds = 30;
    bool bannerMonitoringEnabled = false;
    int bannerRefreshRate = 10;
    // Off on its own: turning on enabled leaves this and bannerMonitoringEnabled false.
    bool debuggerEnabled = false;
    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("apiKey", apiKey);
        v("limitFullscreenAdsInSeconds", limitFullscreenAdsInSeconds);
        v("bannerMonitoringEnabled", bannerMonitoringEnabled);
        v("bannerRefreshRate", bannerRefreshRate);
        v("debuggerEnabled", debuggerEnabled);
    }
};

struct AdLoadWatchdogConfig {
    bool enabled = false;
    int cooldown = 10;
    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("cooldown", cooldown);
    }
};

// Nested records keep their defaults field by field: {"adLoadWatchdog": {"enabled": true}} turns
// the watchdog on and leaves its cooldown at 10.
struct AdConfig {
    // These numbers are taken as the JSON gives them; no range or order among them is checked
    // here, so readers must cope with zero or negative values.
    int skipAfterAppStart = 30;
    int skipAfterAnyInterstitial = 35;
    int skipAfterAnyRewarded = 45;
    bool adjustAdRevenueEnabled = false;
    bool maxSdkShowMediationDebugger = false;
    AdSlots adSlots;
    AppHarbrConfig appHarbr;
    AdLoadWatchdogConfig adLoadWatchdog;
    std::optional<std::string> adjustFirstLevelStartToken;
    template <class V>
    void Visit(V& v) {
        v("skipAfterAppStart", skipAfterAppStart);
        v("skipAfterAnyInterstitial", skipAfterAnyInterstitial);
        v("skipAfterAnyRewarded", skipAfterAnyRewarded);
        v("adjustAdRevenueEnabled", adjustAdRevenueEnabled);
        v("maxSdkShowMediationDebugger", maxSdkShowMediationDebugger);
        v("adSlots", adSlots);
        v("appHarbr", appHarbr);
        v("adLoadWatchdog", adLoadWatchdog);
        v("adjustFirstLevelStartToken", adjustFirstLevelStartToken);
    }
};

// One element of the cpaEvents list. An element without "value" reads as 0, the same as one that
// gives 0.
struct CpaEvent {
    std::string type;
    int value = 0;
    std::string eventKey;
    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("value", value);
        v("eventKey", eventKey);
    }
};

struct SessionTracking {
    // A missing section gives 120, not 0.
    int minimalGapBetweenSessions = 120;
    template <class V>
    void Visit(V& v) {
        v("minimalGapBetweenSessions", minimalGapBetweenSessions);
    }
};

struct CmpConfig {
    // On by default, unlike exceptionTracking: only an explicit false turns it off.
    bool enabled = true;
    bool enabledForEmptyIdfa = false;
    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("enabledForEmptyIdfa", enabledForEmptyIdfa);
    }
};

struct ExceptionTracking {
    bool enabled = false;
    int timeout = 0;
    // Already filled, so turning on enabled alone selects 0, 1 and 4. They are plain ints, and a
    // number without a matching level is not rejected here.
    std::vector<int> logLevels{0, 1, 4};
    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("timeout", timeout);
        v("logLevels", logLevels);
    }
};

// The base has no fields, so Visit lists only this record's own.
struct RemoteGameConfig : ZelvantoConfig {
    AdConfig adConfig;
    std::vector<CpaEvent> cpaEvents;
    SessionTracking sessionTracking;
    CmpConfig cmp;
    ExceptionTracking exceptionTracking;
    template <class V>
    void Visit(V& v) {
        v("adConfig", adConfig);
        v("cpaEvents", cpaEvents);
        v("sessionTracking", sessionTracking);
        v("cmp", cmp);
        v("exceptionTracking", exceptionTracking);
    }
};

}  // namespace kit
