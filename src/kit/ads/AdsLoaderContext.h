#pragma once

#include "kit/analytics/AdEvents.h"

namespace kit {

// What the loaders and the show proxies of one ads stack share.
struct AdsLoaderContext {
    bool BannerShown = false;
    bool MrecShown = false;
    AdInfoPtr LoadedInterAdInfo;
    AdInfoPtr LoadedRewardedAdInfo;

    // Shows may overlap: each running show counts once.
    bool IsWatchingAd() const { return watching_ > 0; }
    void BeginWatching() { ++watching_; }
    void EndWatching() {
        if (watching_ > 0)
            --watching_;
    }

private:
    int watching_ = 0;
};

}  // namespace kit
