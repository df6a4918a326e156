/*
 * Bundles the five SDK handles of the ads stack into one value that can be passed on whole.
 */
#pragma once

#include <memory>

#include "adapters/ads/AdMediationSdk.h"
#include "adapters/ads/AdQualitySdk.h"
#include "adapters/ads/ConsentPlatform.h"
#include "adapters/ads/HeaderBiddingSdk.h"
#include "adapters/ads/NetworkReachability.h"

namespace adapters {

// The outside SDKs of the ads stack.
struct AdSdks {
    std::shared_ptr<IAdMediationSdk> mediation;
    std::shared_ptr<IHeaderBiddingSdk> headerBidding;
    std::shared_ptr<IAdQualitySdk> adQuality;
    std::shared_ptr<IConsentPlatform> consent;
    std::shared_ptr<INetworkReachability> reachability;

    // One null pointer is enough to make this false. It tells that the objects exist, not that
    // they have been initialized.
    bool Complete() const { return mediation && headerBidding && adQuality && consent && reachability; }
};

}  // namespace adapters
