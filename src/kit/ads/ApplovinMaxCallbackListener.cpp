/*
 * Feeds mediation callbacks into analytics. Init builds the listener and calls Subscribe once per
 * ad format, and the subscriptions all go into one bag, so they end together. The handlers capture
 * service pointers and the ad type, not the listener itself. The list of types already loaded is
 * static, so every listener shares it.
 */
#include "kit/ads/ApplovinMaxCallbackListener.h"

#include <algorithm>

#include <fmt/format.h>

#include "kit/ads/AdsServiceConfig.h"
#include "kit/ads/MediationRecords.h"
#include "kit/analytics/AdEvents.h"

namespace kit {

using adapters::MediationAdInfo;
using adapters::MediationErrorInfo;
using adapters::MediationFormat;

std::unique_ptr<ApplovinMaxCallbackListener> ApplovinMaxCallbackListener::Init(
    ZelvantoBaseServices services, std::shared_ptr<adapters::IAdMediationSdk> sdk) {
    auto listener = std::make_unique<ApplovinMaxCallbackListener>(std::move(services), std::move(sdk));
    // The SDK's format and the kit's ad type are separate enums, paired by hand here; a wrong pair
    // would label events with the wrong type.
    listener->Subscribe(MediationFormat::Interstitial, AdType::Interstitial);
    listener->Subscribe(MediationFormat::Rewarded, AdType::Rewarded);
    listener->Subscribe(MediationFormat::Banner, AdType::Banner);
    listener->Subscribe(MediationFormat::MRec, AdType::MRec);
    return listener;
}

void ApplovinMaxCallbackListener::Subscribe(MediationFormat format, AdType type) {
    adapters::MediationAdEvents& events = sdk_->Events(format);
    // The handlers keep raw pointers, which hold because services_ is declared before
    // subscriptions_ and is therefore destroyed after it.
    IAnalyticsService* analytics = services_.Analytics.get();
    ILoggerService* logger = services_.Logger.get();
    subscriptions_ += events.RevenuePaid.Subscribe(
        [analytics, logger, type](const std::string& adUnit, const MediationAdInfo& info) {
            // Zero is refused along with negative values: 0 only logs a warning, while 0.01 is
            // tracked.
            if (info.revenue <= 0) {
                logger->LogWarning(AdsServiceConfig::LoggerOrigin, fmt::format("Illegal revenue [{0}]", info.revenue));
                return;
            }
            analytics->TrackEvent(std::make_shared<AdRevenuePaidEvent>(type, adUnit, ToAdInfo(info)));
        });
    subscriptions_ += events.Loaded.Subscribe([analytics, type](const std::string& adUnit, const MediationAdInfo& info) {
        const AdInfoPtr record = ToAdInfo(info);
        // The first banner load posts AdFirstLoadEvent and then AdLoadedEvent with the same
        // record; the second banner load posts just AdLoadedEvent.
        if (std::find(_fistLoadedAds.begin(), _fistLoadedAds.end(), type) == _fistLoadedAds.end()) {
            analytics->TrackEvent(std::make_shared<AdFirstLoadEvent>(type, adUnit, record));
            _fistLoadedAds.push_back(type);
        }
        analytics->TrackEvent(std::make_shared<AdLoadedEvent>(type, adUnit, record));
    });
    subscriptions_ += events.LoadFailed.Subscribe(
        [analytics, type](const std::string& adUnit, const MediationErrorInfo& error) {
            analytics->TrackEvent(std::make_shared<AdLoadFailedEvent>(type, adUnit, ToErrorInfo(error)));
        });
    subscriptions_ += events.AdReviewCreativeIdGenerated.Subscribe(
        [analytics, type](const std::string& adUnit, const std::string& creativeId, const MediationAdInfo&) {
            analytics->TrackEvent(std::make_shared<AdReviewCreativeIdGeneratedEvent>(adUnit, creativeId, type));
        });
}

}  // namespace kit
