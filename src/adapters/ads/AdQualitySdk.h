#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace adapters {

// The ad-quality SDK's format numbers.
enum class AdQualityFormat { Banner = 1, Interstitial = 2, Rewarded = 4 };

// One ad the SDK blocked or analyzed.
struct AdQualityIncident {
    AdQualityFormat format = AdQualityFormat::Banner;
    std::string formatName;   // the SDK's name of the format
    std::string networkName;  // the SDK's name of the ad network
    std::string creativeId;
    std::string adUnitId;
    std::vector<std::string> reasons;
};

struct AdQualityConfig {
    std::string apiKey;
    bool debug = false;
    int limitFullscreenAdsInSeconds = 30;
};

// The ad-quality SDK, started for the mediation SDK's ad platform. Main thread.
class IAdQualitySdk {
public:
    virtual ~IAdQualitySdk() = default;
    // An error text, or none on success.
    virtual engine::Event<const std::optional<std::string>&>& InitializationComplete() = 0;
    // Throws when the configuration is refused.
    virtual void Initialize(const AdQualityConfig& config) = 0;
    virtual std::string Version() const = 0;
    virtual void OpenIntegrationDashboard() = 0;

    virtual void WatchBanner(const std::string& adUnit, const std::string& positionName) = 0;
    virtual void WatchInterstitial(const std::string& adUnit) = 0;
    virtual void WatchRewarded(const std::string& adUnit) = 0;

    virtual engine::Event<const AdQualityIncident&>& Blocked() = 0;
    virtual engine::Event<const AdQualityIncident&>& Analyzed() = 0;
};

}  // namespace adapters
