/*
 * Checks that answers from the attribution SDK's own thread reach the kit on the main thread,
 * complete and in order. Each round reports a changed attribution and then a new session id, which
 * the service takes over through the dispatch queue when a frame is stepped. One test steps with
 * the virtual clock driver and can check every frame exactly; the other lets worker and frames
 * race and checks the end result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KitTestSupport.h"
#include "adapters/attribution/LocalAttributionSdk.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "kit/analytics/AnalyticsService.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/core/ZelvantoMainThreadDispatcher.h"

namespace {

using Strings = std::vector<std::string>;

// The studio platform's attribution calls, with the thread each came on.
class ThreadRecordingPendravik : public kit::NullPendravikEvents {
public:
    void SendAttribution(std::string_view network, std::string_view campaign, std::string_view,
                         std::string_view, std::string_view, std::string_view) override {
        // Locked because a faulty hand-over would call this from the worker while the test reads.
        // The getters return copies for the same reason.
        std::lock_guard lock(mutex_);
        campaigns_.push_back(std::string(network) + "/" + std::string(campaign));
        // Pushed under the same lock as the campaign, so entry n of both lists belongs to the same
        // call.
        threads_.push_back(std::this_thread::get_id());
    }
    Strings Campaigns() const {
        std::lock_guard lock(mutex_);
        return campaigns_;
    }
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    mutable std::mutex mutex_;
    Strings campaigns_;
    std::vector<std::thread::id> threads_;
};

// The attribution SDK answers on its own thread while the main thread steps frames; the kit takes the
// answers through its dispatcher queue.
class AttributionCallbacksThreaded : public ::testing::Test {
protected:
    static constexpr int kReports = 20;

    void SetUp() override {
        kit::Zelvanto::ResetStaticState();
        kit::FirebaseEventBuilder::SetSdk(hosted);
        kit::FirebaseEventBuilder::SetFirebaseReady(true);
        engine.CreateObject("dispatcher").AddComponent<kit::ZelvantoMainThreadDispatcher>(queue);
        // The service starts with a stored id, so the ids checked later can only have come from
        // the reported sessions.
        preferences.SetString(kit::AnalyticsService::AdjustAdIdKey, "saved-id");
        // Set before the service is created, so every answer it gets comes from the worker.
        attribution->SetAnswerOnWorker(true);

        kit::AnalyticsEnvironment env;
        env.realtime = [this] { return engine.GetTime().RealtimeSinceStartup(); };
        // The kit counts as initialized from the start, so no event is held back and only the
        // thread hand-over is tested.
        env.kitInitialized = [] { return true; };
        env.debugDevice = [] { return false; };
        env.pendravik = pendravik;
        env.attribution = attribution;
        env.adConfig = [] { return kit::AdConfig{}; };
        env.sendAdRevenue = [] { return true; };
        env.userId = [] { return std::string("user-1"); };
        kit::AnalyticsServiceDependencies deps{.threading = queue,
                                               .logger = kit::Zelvanto::SharedLogger(),
                                               .preferences = preferences,
                                               .crashReporter = nullptr,
                                               .adjustAppToken = "tok",
                                               .processTime = [] { return 1.f; },
                                               .environment = env};
        service = kit::AnalyticsService::Create({}, "v2", "v1", "b-17", ua, std::move(deps));
        kit::Zelvanto::Analytics().Initialize(service);
    }
    void TearDown() override {
        // The workers must be finished before the static state and the fixture's members go away,
        // or a late answer would call into destroyed objects.
        attribution->JoinWorkers();
        kit::Zelvanto::ResetStaticState();
    }

    // Frame by frame: a new attribution, then a session with a new device id.
    void Report(int i) {
        // The campaign and the id carry the same number, so a test can tell which session belongs
        // to which change.
        attribution->ChangeAttribution(
            {"trk", "net", "campaign_" + std::to_string(i), "grp", "cre", 1.0, "EUR"});
        attribution->ReportSessionSuccess("id-" + std::to_string(i));
    }
    Strings ExpectedCampaigns() const {
        Strings out;
        for (int i = 0; i < kReports; ++i)
            out.push_back("net/campaign_" + std::to_string(i));
        return out;
    }
    void ExpectAllOnTheMainThreadInOrder() {
        EXPECT_EQ(pendravik->Campaigns(), ExpectedCampaigns());
        // The test body runs on the main thread, so its own id is the one to expect.
        for (const std::thread::id& id : pendravik->Threads())
            EXPECT_EQ(id, std::this_thread::get_id());
        Strings hostedCampaigns;
        for (const auto& e : hosted->Events()) {
            // The hosted recorder also holds start-up events, so they are filtered out. The
            // network is put in front by hand to give the same form as the Pendravik list.
            if (e.name == "attribution_change")
                hostedCampaigns.push_back("net/" + e.Value("att_campaign"));
        }
        EXPECT_EQ(hostedCampaigns, ExpectedCampaigns());
        // The last session's id is the one kept.
        EXPECT_EQ(service->AdjustAdId(), "id-" + std::to_string(kReports - 1));
        EXPECT_EQ(preferences.GetString(kit::AnalyticsService::AdjustAdIdKey),
                  "id-" + std::to_string(kReports - 1));
    }

    engine::Engine engine;
    engine::MemoryFileService files;
    engine::Preferences preferences{files, engine.WallClock()};
    testsupport::TempFolder folder;
    std::shared_ptr<kit::DispatchQueue> queue = std::make_shared<kit::DispatchQueue>();
    std::shared_ptr<kittest::RecordingHostedAnalytics> hosted =
        std::make_shared<kittest::RecordingHostedAnalytics>();
    std::shared_ptr<ThreadRecordingPendravik> pendravik = std::make_shared<ThreadRecordingPendravik>();
    std::shared_ptr<adapters::LocalAttributionSdk> attribution =
        std::make_shared<adapters::LocalAttributionSdk>(engine.Outside(), folder.Path());
    std::shared_ptr<kit::UAService> ua = std::make_shared<kit::UAService>(attribution);
    std::shared_ptr<kit::AnalyticsService> service;
};

// Headless: each frame's answers come between it and the next, so every change reads the id of the
// session reported beside it.
TEST_F(AttributionCallbacksThreaded, UnderTheVirtualClockEachFramesAnswersReachTheKitInTheNextFrame) {
    engine::VirtualClockDriver driver(engine);
    for (int i = 0; i < kReports; ++i) {
        Report(i);
        driver.StepFrame();
        // After frame 0 exactly one campaign has arrived, after frame 1 two, and so on. Stopping
        // at the first mismatch names the frame where an answer came late or twice.
        ASSERT_EQ(pendravik->Campaigns().size(), static_cast<size_t>(i + 1)) << "frame " << i;
    }
    // One more frame for anything that the last round left in the queue.
    driver.StepFrame();
    ExpectAllOnTheMainThreadInOrder();
    int i = 0;
    for (const auto& e : hosted->Events()) {
        if (e.name == "attribution_change") {
            // Change n has to carry "id-n", although its session was reported after the change
            // itself.
            EXPECT_EQ(e.Value("att_adid"), "id-" + std::to_string(i++));
        }
    }
}

// Windowed: the answers race the frames and still arrive whole and in order.
TEST_F(AttributionCallbacksThreaded, WithoutTheVirtualClockAnswersRacingTheFramesAreNeitherLostNorReordered) {
    // No waiting here: the worker may answer before, during or after the frame of its round, so
    // several answers can pile up and be taken in one frame.
    for (int i = 0; i < kReports; ++i) {
        Report(i);
        engine.Step(kittest::kFrame);
    }
    // Gives late answers up to 2000 more frames at least a millisecond apart, then stops so that a
    // lost answer fails the test instead of hanging it.
    for (int frames = 0; frames < 2000 && pendravik->Campaigns().size() < kReports; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(kittest::kFrame);
    }
    // The loop counts campaigns only, and the last session id may still be on its way. Joining
    // lets the worker post it, and the final frame takes it from the queue. Which id each change
    // carried depends on the race, so that is not checked here.
    attribution->JoinWorkers();
    engine.Step(kittest::kFrame);
    ExpectAllOnTheMainThreadInOrder();
}

}  // namespace
