#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

// The mediation SDK's record of one ad.
struct MaxSdkAdInfo {
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    double Revenue = 0;
    std::string Placement;
    std::string AdUnitIdentifier;
    // None when the ad has no waterfall information.
    std::optional<std::string> WaterfallName;
    std::optional<std::string> WaterfallTestName;

    std::string ToString() const;
};

// The mediation SDK's record of a failed load.
struct MaxSdkErrorInfo {
    std::string Code;  // the error code's name
    int MediatedNetworkErrorCode = 0;
    std::string AdLoadFailureInfo;
};

struct MaxSdkNetworkInfo {
    enum class InitializationStatus {
        DoesNotApply,
        NotInitialized,
        Initializing,
        InitializedFailure,
        InitializedSuccess,
        InitializedUnknown
    };
    std::string Name;
    InitializationStatus Status = InitializationStatus::NotInitialized;
};

// What the mediation SDK's configuration tells the kit; set by the ads start-up. Main thread.
struct MaxSdkConfiguration {
    static inline std::string CountryCode;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
std::string_view ConsentStatusName(ConsentStatus status);

}  // namespace kit
