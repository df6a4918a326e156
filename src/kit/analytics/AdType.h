#pragma once

#include <string_view>

namespace kit {

enum class AdType : int { Banner = 1, Interstitial = 2, Rewarded = 3, MRec = 4 };

struct AdTypeExtensions {
    // The event-name part: "banner", "inter", "reward", "mrec"; empty for other values.
    static std::string_view AsStatValue(AdType type);
    // The "ad_format" value; the medium rectangle reports "banner".
    static std::string_view AsAdFormatValue(AdType type);
    static std::string_view Name(AdType type);
};

}  // namespace kit
