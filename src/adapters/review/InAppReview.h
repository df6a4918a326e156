#pragma once

#include <string>

#include "engine/async/Task.h"

namespace adapters {

// What the store hands back for a granted request; the launch takes it.
struct ReviewInfo {
    std::string id;
};

struct ReviewFlowRequest {
    bool succeeded = false;
    ReviewInfo info;
    std::string error;
};

// A client of the store's in-app review service. Whether a dialog is shown is the store's decision;
// the launch completes either way. Main thread.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual engine::Task<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual engine::Task<void> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// On this machine both steps succeed at once and say so on the console.
class LocalInAppReview : public IInAppReview {
public:
    engine::Task<ReviewFlowRequest> RequestReviewFlow() override;
    engine::Task<void> LaunchReviewFlow(const ReviewInfo& info) override;

    int Requests() const { return requests_; }
    int Launches() const { return launches_; }

private:
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace adapters
