/*
 * Defines the records that carry ad activity to analytics, from request and load to show, reward
 * and revenue. Each takes its values in the constructor and keeps them in const fields, so an
 * event shared by pointer can't have them changed by one reader under another. Ad details travel
 * as a shared pointer to const, so several events can use one record. Some events override
 * ToString for a short text; the rest keep what they inherit.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/analytics/AdType.h"
#include "kit/analytics/IAnalyticsEvent.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/LevelContext.h"
#include "kit/analytics/MaxSdkRecords.h"

namespace kit {

using AdInfoPtr = std::shared_ptr<const MaxSdkAdInfo>;

// Carries just the ad type, since a request has no loaded ad to describe yet.
class AdRequestEvent : public IAnalyticsEvent {
public:
    explicit AdRequestEvent(AdType type) : AdvertisementType(type) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
};

// Posted by ApplovinMaxCallbackListener on every load callback, including the first one of a type.
class AdLoadedEvent : public IAnalyticsEvent {
public:
    AdLoadedEvent(AdType type, std::string adUnitId, AdInfoPtr adInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), MaxSdkAdInfo(std::move(adInfo)) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
    const std::string AdUnitId;
    const AdInfoPtr MaxSdkAdInfo;
};

// Has the same fields as AdLoadedEvent but is a separate type, so handlers can tell a type's first
// load from later ones. The listener posts it just before the AdLoadedEvent of the same load.
class AdFirstLoadEvent : public IAnalyticsEvent {
public:
    AdFirstLoadEvent(AdType type, std::string adUnitId, AdInfoPtr adInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), MaxSdkAdInfo(std::move(adInfo)) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
    const std::string AdUnitId;
    const AdInfoPtr MaxSdkAdInfo;
};

// Carries error details in place of ad info, because a failed load yields no ad. The error is held
// by value, so the event owns its copy.
class AdLoadFailedEvent : public IAnalyticsEvent {
public:
    AdLoadFailedEvent(AdType type, std::string adUnitId, MaxSdkErrorInfo errorInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), MaxSdkErrorInfo(std::move(errorInfo)) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
    const std::string AdUnitId;
    const kit::MaxSdkErrorInfo MaxSdkErrorInfo;
};

// An ad the ad-quality SDK blocked; `AdType` is that SDK's ad format number.
class AdLoadBlockEvent : public IAnalyticsEvent {
public:
    // Four of the five arguments are strings, so swapping two of them still compiles; keep to the
    // order of network, format, creative, unit, reasons.
    AdLoadBlockEvent(std::string adNetwork, int adType, std::string adCreativeId, std::string adUnitId,
                     std::string blockReasons)
        : AdNetwork(std::move(adNetwork)),
          AdType(adType),
          AdCreativeId(std::move(adCreativeId)),
          AdUnitId(std::move(adUnitId)),
          BlockReasons(std::move(blockReasons)) {}
    std::string ToString() const override;
    // The event-name part and the ad type read from the ads context, by ad-quality format.
    static std::string_view FormatName(int format);
    // Qualified because the int member AdType takes that name inside this class.
    static kit::AdType ContextType(int format);

    const std::string AdNetwork;
    // Format number, not a kit::AdType; pass it through FormatName or ContextType before using it
    // as one.
    const int AdType;
    const std::string AdCreativeId;
    const std::string AdUnitId;
    const std::string BlockReasons;
};

// Consumed by the service as a context update; no handler.
class AdReviewCreativeIdGeneratedEvent : public IAnalyticsEvent {
public:
    // The ad type comes last here, while most of the other events take it first.
    AdReviewCreativeIdGeneratedEvent(std::string adUnitId, std::string creativeId, kit::AdType type)
        : AdUnitId(std::move(adUnitId)), CreativeId(std::move(creativeId)), AdType(type) {}
    const std::string AdUnitId;
    const std::string CreativeId;
    const kit::AdType AdType;
};

// Consumed by the service as a context update; no handler. A none context clears the entry.
class ShowAdsLevelContextEvent : public IAnalyticsEvent {
public:
    // The pointer may be null, which is the form in which AdsContext::SetLevelContext takes a
    // request to erase.
    ShowAdsLevelContextEvent(AdType type, std::shared_ptr<const kit::LevelContext> levelContext)
        : AdvertisementType(type), LevelContext(std::move(levelContext)) {}
    const AdType AdvertisementType;
    const std::shared_ptr<const kit::LevelContext> LevelContext;
};

// Takes the level context before the ad type, and carries a placement but no ad unit or ad info.
class AdPotentialEvent : public IAnalyticsEvent {
public:
    AdPotentialEvent(std::shared_ptr<const kit::LevelContext> levelContext, AdType type,
                     std::string placementId)
        : LevelContext(std::move(levelContext)),
          AdvertisementType(type),
          PlacementId(std::move(placementId)) {}
    std::string ToString() const override;
    const std::shared_ptr<const kit::LevelContext> LevelContext;
    const AdType AdvertisementType;
    const std::string PlacementId;
};

// Identifies the ad by type and placement alone, as there is no filled ad whose details could be
// attached.
class AdNoFillEvent : public IAnalyticsEvent {
public:
    AdNoFillEvent(AdType type, std::string placementId)
        : AdvertisementType(type), PlacementId(std::move(placementId)) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
    const std::string PlacementId;
};

class AdStartEvent : public IAnalyticsEvent {
public:
    // Placement and ad unit are both strings, so a swapped pair compiles and would report each
    // under the other's name.
    AdStartEvent(AdType type, std::string placementId, std::string adUnitId)
        : AdvertisementType(type), PlacementId(std::move(placementId)), AdUnitId(std::move(adUnitId)) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
    const std::string PlacementId;
    const std::string AdUnitId;
};

// Covers both outcomes of a show, so read Success before counting the ad as seen.
class AdShownEvent : public IAnalyticsEvent {
public:
    AdShownEvent(AdType type, std::string placementId, bool success, AdInfoPtr adInfo)
        : AdvertisementType(type),
          PlacementId(std::move(placementId)),
          Success(success),
          AdInfo(std::move(adInfo)) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
    const std::string PlacementId;
    const bool Success;
    // A shared pointer can be null, so a reader must allow for an event without ad details.
    const AdInfoPtr AdInfo;
};

// Separate from AdShownEvent, so an earned reward can be told from an ad that was merely shown.
class AdRewardCompleteEvent : public IAnalyticsEvent {
public:
    AdRewardCompleteEvent(AdType type, std::string placementId, AdInfoPtr adInfo)
        : AdvertisementType(type), PlacementId(std::move(placementId)), MaxSdkAdInfo(std::move(adInfo)) {}
    const AdType AdvertisementType;
    const std::string PlacementId;
    const AdInfoPtr MaxSdkAdInfo;
};

// The callback listener posts this only after its revenue check, so an amount of 0 or less from
// there never becomes an event.
class AdRevenuePaidEvent : public IAnalyticsEvent {
public:
    AdRevenuePaidEvent(AdType type, std::string adUnitId, AdInfoPtr adInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), MaxSdkAdInfo(std::move(adInfo)) {}
    std::string ToString() const override;
    const AdType AdvertisementType;
    const std::string AdUnitId;
    const AdInfoPtr MaxSdkAdInfo;
};

// Puts the network and revenue of an interstitial next to those of a rewarded ad, together with
// the reason, so the two can be compared from one event.
class AdRewardedReplaceEvent : public IAnalyticsEvent {
public:
    AdRewardedReplaceEvent(std::string reason, std::string interNetwork, double interRevenue,
                           std::optional<std::string> rewardedNetwork, double rewardedRevenue)
        : Reason(std::move(reason)),
          InterNetwork(std::move(interNetwork)),
          InterRevenue(interRevenue),
          RewardedNetwork(std::move(rewardedNetwork)),
          RewardedRevenue(rewardedRevenue) {}
    const std::string Reason;
    const std::string InterNetwork;
    const double InterRevenue;
    // Empty when there is no rewarded network to name, which differs from an empty name.
    // RewardedRevenue is a plain number and holds a value even then.
    const std::optional<std::string> RewardedNetwork;
    const double RewardedRevenue;
};

// Derives from LoadTimeInfoEvent, unlike the other events here, and adds the SDK version and the
// list of mediated networks with their states.
class ApplovinMaxInitEvent : public LoadTimeInfoEvent {
public:
    ApplovinMaxInitEvent(std::string version, std::vector<MaxSdkNetworkInfo> networks)
        : Version(std::move(version)), AvailableMediatedNetworks(std::move(networks)) {}
    const std::string Version;
    const std::vector<MaxSdkNetworkInfo> AvailableMediatedNetworks;
};

}  // namespace kit
