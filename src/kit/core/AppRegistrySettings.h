/*
 * Plain records that mirror the nested settings JSON, from AppRegistrySettings at the top down to
 * the ids of each store. Visit names a record's members to a visitor and passes nested records as
 * members, so a visitor that calls Visit on those in turn walks the whole tree. Members go by
 * mutable reference, which lets a reader fill them in place; a member the visitor does not write
 * keeps its default. AppRegistrySettingsResolver::Load fills the tree, and DataService keeps a
 * copy of it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The build settings of the text resource "ZelvantoSettings": ids and tokens of the app for each
// store and SDK. Tokens and keys are secrets of the build: they are read, never logged.

namespace kit {

// The flag starts true, so a visitor that finds no value for it leaves it on. DataService hands
// this record out through AppFlags().
struct AppFlags {
    bool sendAdRevenue = true;
    template <class V>
    void Visit(V& v) {
        v("sendAdRevenue", sendAdRevenue);
    }
};

struct AppAndroidConfig {
    std::string minificationType = "minimal";
    bool noCompressOverride = true;
    template <class V>
    void Visit(V& v) {
        v("minificationType", minificationType);
        v("noCompressOverride", noCompressOverride);
    }
};

struct AppConfig {
    std::string name;
    std::string code;
    AppFlags flags;
    AppAndroidConfig android;
    template <class V>
    void Visit(V& v) {
        // The quoted names are the keys the visitor sees: a renamed C++ member can keep its old
        // key, and a new member stays unknown to the visitor until it gets a line here.
        v("name", name);
        v("code", code);
        v("flags", flags);
        v("android", android);
    }
};

struct FirebaseConfig {
    std::string projectId;
    std::string androidGoogleServiceConfiguration;
    std::string iosGoogleServiceConfiguration;
    template <class V>
    void Visit(V& v) {
        v("projectId", projectId);
        v("androidGoogleServiceConfiguration", androidGoogleServiceConfiguration);
        v("iosGoogleServiceConfiguration", iosGoogleServiceConfiguration);
    }
};

struct FacebookConfig {
    std::string appId;
    std::string clientToken;
    template <class V>
    void Visit(V& v) {
        v("appId", appId);
        v("clientToken", clientToken);
    }
};

// The ids are plain strings, so an ad format without a unit shows as empty text rather than as an
// absent value.
struct ApplovinConfig {
    std::string sdkKey;
    std::string adUnitBanner;
    std::string adUnitInterstitial;
    std::string adUnitRewarded;
    std::string adUnitMrec;
    template <class V>
    void Visit(V& v) {
        v("sdkKey", sdkKey);
        v("adUnitBanner", adUnitBanner);
        v("adUnitInterstitial", adUnitInterstitial);
        v("adUnitRewarded", adUnitRewarded);
        v("adUnitMrec", adUnitMrec);
    }
};

struct AmazonConfig {
    std::string appId;
    std::string bannerMobile;
    std::string bannerTablet;
    std::string interstitialStatic;
    std::string interstitialVideo;
    std::string rewarded;
    std::string mrec;
    template <class V>
    void Visit(V& v) {
        v("appId", appId);
        v("bannerMobile", bannerMobile);
        v("bannerTablet", bannerTablet);
        v("interstitialStatic", interstitialStatic);
        v("interstitialVideo", interstitialVideo);
        v("rewarded", rewarded);
        v("mrec", mrec);
    }
};

struct MediationConfig {
    std::string network;
    std::string packageName;
    std::string version;
    template <class V>
    void Visit(V& v) {
        v("network", network);
        v("packageName", packageName);
        v("version", version);
    }
};

// One store.
struct AppMarketConfig {
    std::string pendravikGameId;
    std::string adjustAppToken;
    std::string admobAppId;
    ApplovinConfig applovin;
    AmazonConfig amazon;
    std::vector<MediationConfig> mediations;
    template <class V>
    void Visit(V& v) {
        v("pendravikGameId", pendravikGameId);
        v("adjustAppToken", adjustAppToken);
        v("admobAppId", admobAppId);
        v("applovin", applovin);
        v("amazon", amazon);
        // The one list type in the tree: a visitor must handle a vector of records as well as
        // strings, bools, an integer and nested records.
        v("mediations", mediations);
    }
};

struct AppMarketAndroidConfig {
    AppMarketConfig googlePlay;
    AppMarketConfig amazonStore;
    template <class V>
    void Visit(V& v) {
        v("googlePlay", googlePlay);
        v("amazonStore", amazonStore);
    }
};

struct SplashScreenConfig {
    std::string url;
    std::string color;
    // A url without a color counts as empty too, so a caller that goes on when this is false has
    // both.
    bool IsEmpty() const { return url.empty() || color.empty(); }
    template <class V>
    void Visit(V& v) {
        v("url", url);
        v("color", color);
    }
};

// Android is split by store while iOS is a single AppMarketConfig, so the same store record
// appears three times in the tree.
struct AppRegistryConfig {
    AppConfig app;
    FirebaseConfig firebase;
    FacebookConfig facebook;
    AppMarketAndroidConfig android;
    AppMarketConfig ios;
    SplashScreenConfig splashScreen;
    template <class V>
    void Visit(V& v) {
        v("app", app);
        v("firebase", firebase);
        v("facebook", facebook);
        v("android", android);
        v("ios", ios);
        v("splashScreen", splashScreen);
    }
};

struct AppRegistrySettings {
    // Stays 0 when the visitor finds no version; Load prints it in its log line.
    int64_t version = 0;
    AppRegistryConfig config;
    template <class V>
    void Visit(V& v) {
        v("version", version);
        v("config", config);
    }
};

}  // namespace kit
