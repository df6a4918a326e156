/*
 * Plain records for the parsed configuration document, filled by the JSON reader through their
 * Visit methods. Each Visit pairs a member name of the document with the field that takes it, and
 * the root record passes its nested records on in the same way. The strings are the document's own
 * names, so changing one changes what is read from the document, while a field left out of Visit
 * is not read at all.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/core/RemoteGameConfig.h"
#include "kit/platform/LocalizationData.h"

// The studio's remote configuration document, by field name. Texts may be null.

namespace kit {

// The optional strings keep a null text apart from an empty one.
struct PendravikGameSettings {
    std::optional<std::string> facebook_id;
    std::optional<std::string> facebook_name;
    std::optional<std::string> ga_key;
    std::optional<std::string> ga_secret;
    std::optional<std::string> admob_id;
    template <class V>
    void Visit(V& v) {
        v("facebook_id", facebook_id);
        v("facebook_name", facebook_name);
        v("ga_key", ga_key);
        v("ga_secret", ga_secret);
        v("admob_id", admob_id);
    }
};

struct PendravikGameInternals {
    bool gdpr_enabled = false;
    bool banner_enabled = false;
    bool interstitial_enabled = false;
    bool rewarded_enabled = false;
    // Being a template, one list of names serves whatever visitor is passed in. A new field needs
    // its line here as well as its declaration.
    template <class V>
    void Visit(V& v) {
        v("gdpr_enabled", gdpr_enabled);
        v("banner_enabled", banner_enabled);
        v("interstitial_enabled", interstitial_enabled);
        v("rewarded_enabled", rewarded_enabled);
    }
};

struct PendravikAdsConfig {
    float between_interstitial = 0;
    float after_rewarded = 0;
    bool test_ads = false;
    float after_start = 0;
    template <class V>
    void Visit(V& v) {
        v("between_interstitial", between_interstitial);
        v("after_rewarded", after_rewarded);
        v("test_ads", test_ads);
        v("after_start", after_start);
    }
};

struct PendravikAdsInternals {
    std::optional<std::string> banner_id;
    std::optional<std::string> interstitial_id;
    std::optional<std::string> rewarded_id;
    template <class V>
    void Visit(V& v) {
        v("banner_id", banner_id);
        v("interstitial_id", interstitial_id);
        v("rewarded_id", rewarded_id);
    }
};

// Applying a document copies the game configuration, the two debug flags, the localization and the
// version into the library's own state. The settings, internals and ad records are not copied
// there and are reached through the stored document.
struct PendravikRemoteJSONConfig {
    RemoteGameConfig game_config;
    bool debug = false;
    bool mediation_debugger = false;
    PendravikGameSettings game_settings;
    PendravikGameInternals internals;
    PendravikAdsConfig ad_config;
    PendravikAdsInternals ad_internals;
    std::vector<LocalizationData> localization;
    // A null version is turned into an empty string when the document is applied.
    std::optional<std::string> version;
    template <class V>
    void Visit(V& v) {
        v("game_config", game_config);
        v("debug", debug);
        v("mediation_debugger", mediation_debugger);
        v("game_settings", game_settings);
        v("internals", internals);
        v("ad_config", ad_config);
        v("ad_internals", ad_internals);
        v("localization", localization);
        v("version", version);
    }
};

}  // namespace kit
