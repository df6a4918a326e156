/*
 * Wraps another loader and acts on what the ad-quality SDK reports about the ads. The Initialize
 * methods subscribe to the SDK's incident events, the create and load methods name the ad unit to
 * watch before the wrapped loader runs, and OnBlocked decides whether a report leads to a reload.
 * One counter per format ties the two events together: a block that is acted on raises it, an
 * analyzed ad sets it back to zero. Initialize a format before its first load, or early incidents
 * find no handler.
 */
#include "kit/ads/AppHarbrAdsLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "kit/ads/AdsServiceConfig.h"
#include "kit/analytics/AdEvents.h"

namespace kit {

using adapters::AdQualityFormat;
using adapters::AdQualityIncident;

namespace {

constexpr std::string_view kOrigin = AdsServiceConfig::LoggerOrigin;
// Compared with whole entries of incident.reasons, so a longer reason that merely contains this
// text does not match.
constexpr std::string_view kForceClosed = "APP_EXPERIENCE_FORCE_CLOSE_AD";

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out;
}

}  // namespace

AppHarbrAdsLoader::AppHarbrAdsLoader(std::shared_ptr<IAdsLoader> inner, ZelvantoBaseServices services,
                                     std::shared_ptr<ApplovinMaxConfig> config,
                                     std::shared_ptr<adapters::IAdQualitySdk> sdk)
    : _impl(std::move(inner)), _services(std::move(services)), _config(std::move(config)), sdk_(std::move(sdk)) {}

// Returns a reference so that callers raise or reset the member itself. Banner leaves the switch
// and takes the final return, which gives every path a value.
int& AppHarbrAdsLoader::CounterOf(AdQualityFormat format) {
    switch (format) {
        case AdQualityFormat::Interstitial:
            return _interstitialSeqBlockCount;
        case AdQualityFormat::Rewarded:
            return _rewardedSeqBlockCount;
        case AdQualityFormat::Banner:
            break;
    }
    return _bannerSeqBlockCount;
}

// Both handlers filter by format because the events are not split by it. Call this once per
// format: a second pair of handlers would count and report the same block twice.
void AppHarbrAdsLoader::Subscribe(AdQualityFormat format) {
    subscriptions_ += sdk_->Blocked().Subscribe([this, format](const AdQualityIncident& incident) {
        if (incident.format == format)
            OnBlocked(incident);
    });
    subscriptions_ += sdk_->Analyzed().Subscribe([this, format](const AdQualityIncident& incident) {
        if (incident.format == format)
            CounterOf(format) = 0;
    });
}

void AppHarbrAdsLoader::OnBlocked(const AdQualityIncident& incident) {
    ILoggerService& logger = *_services.Logger;
    const AdQualityFormat format = incident.format;
    const bool forceClosed =
        std::find(incident.reasons.begin(), incident.reasons.end(), kForceClosed) != incident.reasons.end();
    if (forceClosed) {
        logger.LogWarning(kOrigin, fmt::format("AppHarbr ad force closed | Format: {0} | Network: {1} | Creative: {2}",
                                               incident.formatName, incident.networkName, incident.creativeId));
        // A force-closed interstitial or rewarded ad ends here, uncounted and without a reload; a
        // force-closed banner goes on and is treated as an ordinary block.
        if (format != AdQualityFormat::Banner)
            return;
    }
    int& counter = CounterOf(format);
    // With a limit of 2, blocks at counter 0 and 1 reload and the third in a row is ignored; with
    // a limit of 1 the second already is. This keeps blocked ads and reloads from chasing each
    // other without end.
    const int limit = format == AdQualityFormat::Rewarded ? 1 : 2;
    const std::string reasons = Join(incident.reasons);
    if (counter >= limit) {
        logger.LogWarning(kOrigin, fmt::format("AppHarbr ad block ignored | Sequential block count: {0} | "
                                               "Format: {1} | Network: {2} | Creative: {3} | Reason: {4}",
                                               counter, incident.formatName, incident.networkName,
                                               incident.creativeId, reasons));
        return;
    }
    logger.LogWarning(kOrigin, fmt::format("AppHarbr ad blocked Format: {0} | Network: {1} | Creative: {2} | "
                                           "Reasons: {3}",
                                           incident.formatName, incident.networkName, incident.creativeId, reasons));
    _services.Analytics->TrackEvent(std::make_shared<AdLoadBlockEvent>(
        incident.networkName, static_cast<int>(format), incident.creativeId, incident.adUnitId, reasons));
    // Raised before the reload, so an incident that arrives while the reload is running already
    // sees the new count.
    ++counter;
    switch (format) {
        case AdQualityFormat::Banner:
            LoadBanner();
            break;
        case AdQualityFormat::Interstitial:
            // This does not load directly: the innermost loader raises its reload event, and the
            // service then calls LoadInterstitial on the loader it holds.
            InvokeInterstitialReload();
            break;
        case AdQualityFormat::Rewarded:
            InvokeRewardedReload();
            break;
    }
}

void AppHarbrAdsLoader::InitializeBanner() {
    if (_config->BannerMonitoringEnabled())
        Subscribe(AdQualityFormat::Banner);
    _impl->InitializeBanner();
}

void AppHarbrAdsLoader::InitializeInterstitial() {
    if (_config->AppHarbrEnabled())
        Subscribe(AdQualityFormat::Interstitial);
    _impl->InitializeInterstitial();
}

void AppHarbrAdsLoader::InitializeRewarded() {
    if (_config->AppHarbrEnabled())
        Subscribe(AdQualityFormat::Rewarded);
    _impl->InitializeRewarded();
}

void AppHarbrAdsLoader::CreateBanner() {
    // Banners have a switch of their own, the one that also makes ApplovinMaxAdsLoader stop the
    // banner's auto refresh.
    if (_config->BannerMonitoringEnabled())
        sdk_->WatchBanner(_config->ADUnitBanner(), std::string(adapters::AdViewPositionName(_config->BannerPosition())));
    _impl->CreateBanner();
}

void AppHarbrAdsLoader::LoadInterstitial() {
    if (_config->AppHarbrEnabled())
        sdk_->WatchInterstitial(_config->ADUnitInterstitial());
    _impl->LoadInterstitial();
}

void AppHarbrAdsLoader::LoadRewarded() {
    if (_config->AppHarbrEnabled())
        sdk_->WatchRewarded(_config->ADUnitRewarded());
    _impl->LoadRewarded();
}

}  // namespace kit
