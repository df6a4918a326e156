/*
 * Holds the ad timers as text, two of them with a phase that begins at Start, and lists them for
 * saving.
 */
#pragma once

#include <string>

#include "infrastructure/enums/TimeType.h"

namespace game {

// The ad pacer's timers.
struct ADSData {
    TimeType IntOfferTimeType = TimeType::Start;
    std::string IntOfferTime;
    TimeType IntBannerTimeType = TimeType::Start;
    std::string IntBannerTime;
    std::string IntTime;

    template <class V>
    void Visit(V& v) {
        // The quoted names are the JSON members; renaming one loses touch with existing saves.
        v("IntOfferTimeType", IntOfferTimeType);
        v("IntOfferTime", IntOfferTime);
        v("IntBannerTimeType", IntBannerTimeType);
        v("IntBannerTime", IntBannerTime);
        v("IntTime", IntTime);
    }
};

}  // namespace game
