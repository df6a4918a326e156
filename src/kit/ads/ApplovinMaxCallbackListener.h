#pragma once

#include <memory>
#include <vector>

#include "adapters/ads/AdMediationSdk.h"
#include "engine/core/Event.h"
#include "kit/analytics/AdType.h"
#include "kit/core/ZelvantoBaseServices.h"

namespace kit {

// Turns the mediation SDK's load and revenue callbacks of the four formats into analytics events.
// The first loaded ad of each format is reported once per process.
class ApplovinMaxCallbackListener {
public:
    // Subscribes; dropping the listener unsubscribes.
    static std::unique_ptr<ApplovinMaxCallbackListener> Init(ZelvantoBaseServices services,
                                                             std::shared_ptr<adapters::IAdMediationSdk> sdk);
    // Back to a fresh process.
    static void ResetFirstLoadedAds() { _fistLoadedAds.clear(); }

    ApplovinMaxCallbackListener(ZelvantoBaseServices services, std::shared_ptr<adapters::IAdMediationSdk> sdk)
        : services_(std::move(services)), sdk_(std::move(sdk)) {}

private:
    void Subscribe(adapters::MediationFormat format, AdType type);

    static inline std::vector<AdType> _fistLoadedAds;

    ZelvantoBaseServices services_;
    std::shared_ptr<adapters::IAdMediationSdk> sdk_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace kit
