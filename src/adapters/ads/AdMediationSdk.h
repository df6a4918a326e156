#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace adapters {

// The mediation SDK's record of one ad.
struct MediationAdInfo {
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    double revenue = 0;
    std::string placement;
    std::string adUnitIdentifier;
    std::optional<std::string> waterfallName;
    std::optional<std::string> waterfallTestName;
};

// Why a load or a display failed.
struct MediationErrorInfo {
    std::string code;  // the error code's name
    int mediatedNetworkErrorCode = 0;
    std::string message;
    std::string adLoadFailureInfo;
};

struct MediatedNetwork {
    enum class Status { DoesNotApply, NotInitialized, Initializing, InitializedFailure, InitializedSuccess, InitializedUnknown };
    std::string name;
    Status status = Status::NotInitialized;
};

struct MediationSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

// Where a banner or MREC view sits; the numbers are the SDK's.
enum class AdViewPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};
// "TopLeft" .. "BottomRight"; empty for a number outside 0..8.
std::string_view AdViewPositionName(AdViewPosition position);

enum class MediationFormat { Banner, MRec, Interstitial, Rewarded };

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// The callbacks of one ad format; every one carries the ad unit id first. Main thread.
struct MediationAdEvents {
    engine::Event<const std::string&, const MediationAdInfo&> Loaded;
    engine::Event<const std::string&, const MediationErrorInfo&> LoadFailed;
    engine::Event<const std::string&, const MediationErrorInfo&, const MediationAdInfo&> DisplayFailed;
    engine::Event<const std::string&, const MediationAdInfo&> Hidden;
    engine::Event<const std::string&, const MediationAdInfo&> RevenuePaid;
    engine::Event<const std::string&, const std::string&, const MediationAdInfo&> AdReviewCreativeIdGenerated;
    // Rewarded ads only.
    engine::Event<const std::string&, const MediationAdInfo&> RewardReceived;
};

// The ad-mediation SDK: start-up, banner and MREC views, full-screen interstitial and rewarded
// ads per ad unit. Every call and callback on the main thread.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual bool IsInitialized() const = 0;
    // Raised once the start asked for by Initialize has ended.
    virtual engine::Event<const MediationSdkConfiguration&>& Initialized() = 0;
    virtual void Initialize() = 0;
    virtual std::vector<MediatedNetwork> AvailableMediatedNetworks() const = 0;
    virtual std::string Version() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual bool IsTablet() const = 0;

    virtual void CreateBanner(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Rgba color) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void LoadBanner(const std::string& adUnit) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    virtual void CreateMRec(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnit) = 0;
    virtual void HideMRec(const std::string& adUnit) = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement) = 0;

    // Extra parameters the SDK passes to its networks for one ad unit.
    virtual void SetLocalExtraParameter(MediationFormat format, const std::string& adUnit, const std::string& key,
                                        const std::string& value) = 0;

    virtual MediationAdEvents& Events(MediationFormat format) = 0;
};

}  // namespace adapters
