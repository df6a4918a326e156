/*
 * Imitates the start of an ad-quality SDK with a timer and writes down which ad units it was asked
 * to watch. Initialize stores the configuration and later raises the completion event; the watch
 * methods only append lines and depend on no earlier start.
 */
#include "adapters/ads/LocalAdQualitySdk.h"

#include <stdexcept>

#include "adapters/ads/LocalAdTimer.h"

namespace adapters {

LocalAdQualitySdk::LocalAdQualitySdk(engine::Engine& engine, LocalAdQualitySettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

void LocalAdQualitySdk::Initialize(const AdQualityConfig& config) {
    // Thrown before anything is stored or scheduled, so an earlier configuration stays in place.
    if (config.apiKey.empty())
        throw std::invalid_argument("local ad quality: empty API key");
    config_ = config;
    // The delay is fixed here, but the error text is read when the timer fires, so a test can
    // still change it in between. Passing life_ drops the callback if this object is destroyed
    // first.
    RunAfterRealSeconds(engine_, settings_.InitializeSeconds, life_, [this] {
        const std::optional<std::string> error =
            settings_.InitializeError.empty() ? std::nullopt : std::optional<std::string>(settings_.InitializeError);
        complete_.Raise(error);
    });
}

void LocalAdQualitySdk::WatchBanner(const std::string& adUnit, const std::string& positionName) {
    watched_.push_back("Banner " + adUnit + " " + positionName);
}

void LocalAdQualitySdk::WatchInterstitial(const std::string& adUnit) {
    watched_.push_back("Interstitial " + adUnit);
}

void LocalAdQualitySdk::WatchRewarded(const std::string& adUnit) {
    watched_.push_back("Rewarded " + adUnit);
}

std::string LocalAdQualitySdk::FormatName(AdQualityFormat format) {
    switch (format) {
        case AdQualityFormat::Banner:
            return "BANNER";
        case AdQualityFormat::Interstitial:
            return "INTERSTITIAL";
        case AdQualityFormat::Rewarded:
            return "REWARDED";
    }
    // Reached only by a value outside the enumerators.
    return "BANNER";
}

AdQualityIncident LocalAdQualitySdk::Incident(AdQualityFormat format, std::string network, std::string creative,
                                              std::string adUnit, std::vector<std::string> reasons) {
    return AdQualityIncident{format,         FormatName(format), std::move(network), std::move(creative),
                             std::move(adUnit), std::move(reasons)};
}

}  // namespace adapters
