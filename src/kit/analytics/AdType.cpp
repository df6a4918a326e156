/*
 * Maps ad types to the three spellings used for event names, the ad format value and readable
 * text. The views point at literals, so they stay valid after the call.
 */
#include "kit/analytics/AdType.h"

namespace kit {

std::string_view AdTypeExtensions::AsStatValue(AdType type) {
    // Without a default case, compilers that warn about unhandled enum values can point out a
    // newly added type.
    switch (type) {
        case AdType::Banner:
            return "banner";
        case AdType::Interstitial:
            return "inter";
        case AdType::Rewarded:
            return "reward";
        case AdType::MRec:
            return "mrec";
    }
    return {};
}

std::string_view AdTypeExtensions::AsAdFormatValue(AdType type) {
    switch (type) {
        case AdType::Banner:
        // Falls in with the banner, so this value can't tell MRec from Banner; AsStatValue can.
        case AdType::MRec:
            return "banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Rewarded:
            return "rewarded";
    }
    return {};
}

std::string_view AdTypeExtensions::Name(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Rewarded:
            return "Rewarded";
        case AdType::MRec:
            return "MRec";
    }
    // Reached only by a number cast to AdType that names no member, such as 0.
    return {};
}

}  // namespace kit
