#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ResourceStore;
}

namespace adapters {

// How the local ad SDKs behave. Times are seconds of real time; 0 answers in the next frame.
struct LocalMediationSettings {
    std::string Version = "local-1.0";
    bool InitializeSucceeds = true;
    double InitializeSeconds = 0.5;
    std::string CountryCode = "DE";
    std::vector<std::string> Networks{"LocalBidding", "LocalWaterfall", "LocalHouse"};
    bool Tablet = false;
    double LoadSeconds = 1;
    // The share of loads that fill, 0 to 1.
    double FillRate = 1;
    // How long a full-screen ad stays on screen; below 0 it stays until closed by hand.
    double ShowSeconds = 5;
    // Whether a rewarded ad that closes by itself grants its reward.
    bool GrantReward = true;
    double Revenue = 0.001;
    std::string NetworkName = "LocalNetwork";
    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("InitializeSucceeds", InitializeSucceeds);
        v("InitializeSeconds", InitializeSeconds);
        v("CountryCode", CountryCode);
        v("Networks", Networks);
        v("Tablet", Tablet);
        v("LoadSeconds", LoadSeconds);
        v("FillRate", FillRate);
        v("ShowSeconds", ShowSeconds);
        v("GrantReward", GrantReward);
        v("Revenue", Revenue);
        v("NetworkName", NetworkName);
    }
};

struct LocalHeaderBiddingSettings {
    // Below 0 a request is never answered.
    double AnswerSeconds = 0.3;
    // The share of requests answered with a bid, 0 to 1; the rest get an error.
    double BidRate = 0.5;
    std::string PricePoint = "local_pp1";
    template <class V>
    void Visit(V& v) {
        v("AnswerSeconds", AnswerSeconds);
        v("BidRate", BidRate);
        v("PricePoint", PricePoint);
    }
};

struct LocalAdQualitySettings {
    std::string Version = "local-1.0";
    double InitializeSeconds = 0.2;
    // Empty: the start succeeds.
    std::string InitializeError;
    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("InitializeSeconds", InitializeSeconds);
        v("InitializeError", InitializeError);
    }
};

struct LocalConsentSettings {
    // The status the update answers with while the player has not answered a form: 0 unknown,
    // 1 not required, 2 required (the form is shown), 3 obtained.
    int Status = 1;
    double UpdateSeconds = 0.2;
    // Non-zero: the update fails with this code.
    int UpdateErrorCode = 0;
    // What a headless run answers the form with: "Accept" or "Decline".
    std::string HeadlessAnswer = "Accept";
    template <class V>
    void Visit(V& v) {
        v("Status", Status);
        v("UpdateSeconds", UpdateSeconds);
        v("UpdateErrorCode", UpdateErrorCode);
        v("HeadlessAnswer", HeadlessAnswer);
    }
};

struct LocalAdsSettings {
    static constexpr std::string_view kResourcePath = "Settings/LocalAds";

    LocalMediationSettings Mediation;
    LocalHeaderBiddingSettings HeaderBidding;
    LocalAdQualitySettings AdQuality;
    LocalConsentSettings Consent;
    // "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    std::string Reachability = "ReachableViaLocalAreaNetwork";
    template <class V>
    void Visit(V& v) {
        v("Mediation", Mediation);
        v("HeaderBidding", HeaderBidding);
        v("AdQuality", AdQuality);
        v("Consent", Consent);
        v("Reachability", Reachability);
    }

    // A missing or broken file gives the defaults, with a warning.
    static LocalAdsSettings Load(engine::ResourceStore& resources);
};

}  // namespace adapters
