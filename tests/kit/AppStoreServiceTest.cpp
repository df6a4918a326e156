/*
 * Checks that the rate-us dialog launches the review flow only when the request for it was
 * granted, and that a refused or failed request ends without a launch.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "adapters/review/InAppReview.h"
#include "kit/review/AppStoreService.h"

namespace {

// A review client whose request the test grants or refuses.
class ScriptedReview : public adapters::IInAppReview {
public:
    // The returned task is already finished, so nothing has to be waited for. A failure wins over
    // `granted`; a refusal is a successful task whose result says no.
    engine::Task<adapters::ReviewFlowRequest> RequestReviewFlow() override {
        ++requests;
        engine::TaskCompletionSource<adapters::ReviewFlowRequest> source;
        if (fails) {
            source.TrySetError("store unavailable");
        } else {
            source.TrySetResult(adapters::ReviewFlowRequest{granted, {"info-1"}, granted ? "" : "refused"});
        }
        return source.GetTask();
    }
    engine::Task<void> LaunchReviewFlow(const adapters::ReviewInfo& info) override {
        // Keeps the id to show that the info from the request is the one handed on.
        launchedWith.push_back(info.id);
        engine::TaskCompletionSource<void> source;
        source.TrySetResult();
        return source.GetTask();
    }

    bool granted = true;
    bool fails = false;
    int requests = 0;
    std::vector<std::string> launchedWith;
};

class Host : public engine::Component {};

}  // namespace

TEST(AppStoreServiceTest, AGrantedRequestLaunchesTheFlowAndOthersEndSilently) {
    struct Row {
        const char* name;
        bool granted, fails;
        std::vector<std::string> launched;
    };
    const std::vector<Row> rows = {
        {"granted", true, false, {"info-1"}},
        {"refused", false, false, {}},
        {"failed", true, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh harness per row, so log lines of one row can't satisfy the next.
        kittest::KitHarness kit;
        auto review = std::make_shared<ScriptedReview>();
        review->granted = row.granted;
        review->fails = row.fails;
        // The variable `kit` does not hide the namespace, since a name before :: is looked up only
        // among namespaces and types.
        kit::AppStoreService service(review);
        engine::Component& host = kit.engine->CreateObject("host").AddComponent<Host>();
        service.ShowRateUsDialog(host);
        kit.Step(2);
        EXPECT_TRUE(kit.output->Has("L:[AppStoreService] Zelvanto ShowRateUsDialog"));
        EXPECT_EQ(review->requests, 1);
        EXPECT_EQ(review->launchedWith, row.launched);
    }
}
