/*
 * Builds the short text form of the ad events and translates the ad-quality SDK's format numbers.
 * Most texts are the event name plus the ad type's name; the blocked-ad event prints its raw
 * number instead, as its format is not a kit ad type.
 */
#include "kit/analytics/AdEvents.h"

#include <fmt/format.h>

namespace kit {

namespace {
std::string TypeName(AdType type) {
    // Copied into a std::string so that it can be joined to the literals with +.
    return std::string(AdTypeExtensions::Name(type));
}
}  // namespace

std::string AdRequestEvent::ToString() const {
    return "AdRequestEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdLoadedEvent::ToString() const {
    return "AdLoadedEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdFirstLoadEvent::ToString() const {
    return "AdFirstLoadEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdLoadFailedEvent::ToString() const {
    return "AdLoadFailedEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdLoadBlockEvent::ToString() const {
    // AdType is the int member here, so format 2 prints as 2. The block reasons are left out.
    return fmt::format("AdLoadBlockEvent {0}/{1}/{2}/{3}", AdType, AdNetwork, AdCreativeId, AdUnitId);
}
std::string AdPotentialEvent::ToString() const {
    return "AdPotentialEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdNoFillEvent::ToString() const {
    return "AdNoFillEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdStartEvent::ToString() const {
    return "AdStartEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdShownEvent::ToString() const {
    return "AdShownEvent AdType:" + TypeName(AdvertisementType);
}
std::string AdRevenuePaidEvent::ToString() const {
    return "AdRevenuePaidEvent AdType:" + TypeName(AdvertisementType);
}

std::string_view AdLoadBlockEvent::FormatName(int format) {
    switch (format) {
        case 1:
            return "banner";
        case 2:
            return "interstitial";
        case 3:
            return "native";
        case 4:
            return "rewarded";
        case 5:
            return "rewarded_interstitial";
        case 6:
            return "splash_screen";
        default:
            // An unknown number gives an empty view, which callers can test for.
            return {};
    }
}

// The numbers can't be cast to kit::AdType: format 4 is rewarded here, while 4 in the kit's enum
// is MRec. Numbers other than 1, 2 and 4 select MRec, so 5 is named "rewarded_interstitial" but
// reads the MRec context.
kit::AdType AdLoadBlockEvent::ContextType(int format) {
    switch (format) {
        case 1:
            return kit::AdType::Banner;
        case 2:
            return kit::AdType::Interstitial;
        case 4:
            return kit::AdType::Rewarded;
        default:
            return kit::AdType::MRec;
    }
}

}  // namespace kit
