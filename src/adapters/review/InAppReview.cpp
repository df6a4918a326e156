/*
 * Stands in for the store's review service by counting and logging each step and handing back
 * finished tasks.
 */
#include "adapters/review/InAppReview.h"

#include "engine/core/Console.h"

namespace adapters {

engine::Task<ReviewFlowRequest> LocalInAppReview::RequestReviewFlow() {
    ++requests_;
    engine::Console::Log("[InAppReview] Review flow requested");
    engine::TaskCompletionSource<ReviewFlowRequest> source;
    ReviewFlowRequest granted;
    granted.succeeded = true;
    // The count was raised first, so the first id is "local-review-1".
    granted.info.id = "local-review-" + std::to_string(requests_);
    // The result is set before the task is taken, so the caller gets a task that is already
    // complete.
    source.TrySetResult(std::move(granted));
    return source.GetTask();
}

engine::Task<void> LocalInAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    ++launches_;
    engine::Console::Log("[InAppReview] Review flow launched (" + info.id + ")");
    engine::TaskCompletionSource<void> source;
    source.TrySetResult();
    return source.GetTask();
}

}  // namespace adapters
