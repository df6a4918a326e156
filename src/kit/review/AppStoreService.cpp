/*
 * Starts the store's review flow as a routine on the host component and lets any failure in it end
 * quietly.
 */
#include "kit/review/AppStoreService.h"

#include "adapters/review/InAppReview.h"
#include "engine/scene/Component.h"
#include "kit/core/Zelvanto.h"

namespace kit {

void AppStoreService::ShowRateUsDialog(engine::Component& host) {
    Zelvanto::Logger().Log(AppStoreServiceConfig::LoggerOrigin, "Zelvanto ShowRateUsDialog");
    if (review_)
        host.StartRoutine(ReviewRoutine(review_));
}

// Static, and holding its own shared pointer, so the review adapter stays alive across the waits
// even if the service is destroyed meanwhile.
engine::Routine AppStoreService::ReviewRoutine(std::shared_ptr<adapters::IInAppReview> review) {
    // A refused or failed request ends silently, and so does a failed launch.
    try {
        const engine::Task<adapters::ReviewFlowRequest> request = review->RequestReviewFlow();
        co_await request;
        if (!request.Result().succeeded)
            co_return;
        // The launch needs the info that the granted request returned.
        const engine::Task<void> launch = review->LaunchReviewFlow(request.Result().info);
        co_await launch;
    } catch (...) {
    }
}

}  // namespace kit
