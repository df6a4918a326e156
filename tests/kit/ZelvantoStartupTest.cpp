/*
 * Runs the kit's whole start-up on a harness and checks its steps, log lines, events and lasting
 * state, both when all goes well and when a step fails, hangs or is repeated. A test sets up the
 * platform, clock or loaders, calls Create, and steps frames until the kit reports itself
 * initialized; then it reads the recorded output, the waiting hosted events and the kit's static
 * accessors. Settings have to be in place before Create. Several tests step on after
 * initialization, since events and later checks follow in later frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "KitTestSupport.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/SystemLoadTracking.h"
#include "kit/core/FirebaseInit.h"
#include "kit/core/Ulid.h"
#include "kit/core/ZelvantoExceptionTracker.h"
#include "kit/core/ZelvantoSessionTracker.h"
#include "support/LogCapture.h"

using kit::Zelvanto;
using kittest::KitHarness;
using kittest::WaitingHostedEvents;

namespace {

// The kit's own log lines in order, without custom keys.
std::vector<std::string> KitLines(const kittest::RecordingOutput& output) {
    std::vector<std::string> out;
    for (const std::string& l : output.Lines()) {
        // Custom keys are recorded among the log lines with a "K:" prefix; leaving them out lets a
        // test compare the remaining lines exactly.
        if (l.rfind("K:", 0) != 0)
            out.push_back(l);
    }
    return out;
}

class ZelvantoStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process clock: 1.5 s at the first frame, then the engine's real time.
        kit_.java.processMs = [this] {
            // The engine is looked up at each call, so the clock follows whatever engine the
            // harness holds. After 7 frames this gives 1500 + 116 = 1616 ms, which is logged as
            // 1.62s.
            return int64_t{1500} + static_cast<int64_t>(kit_.engine->GetTime().RealtimeSinceStartup() * 1000);
        };
    }
    KitHarness kit_;
};

TEST_F(ZelvantoStartupTest, FirstStartRunsEveryStepInOrderAndEndsInitialized) {
    Zelvanto::Create(kit_.Deps());
    EXPECT_FALSE(Zelvanto::Initialized());
    const int frames = kit_.StepUntilInitialized();
    // Further checks make no sense on a kit that did not finish, so a result of zero or less ends
    // the test here.
    ASSERT_GT(frames, 0);
    // One step per frame: build info, platform library + tracker, data, UA, analytics, ads + review,
    // session tracker, then the end.
    EXPECT_EQ(frames, 7);

    // The whole list is compared, so any line added to start-up has to be added here as well.
    // Missing ad SDKs cost a warning, not the start.
    const std::vector<std::string> expected = {
        "L:[Zelvanto] Initializing @ 1.50s",
        "L:[Zelvanto] BuildInfoService is ready : id [b-17] git ref [abc123]",
        "L:[ZelvantoSettings] App Registry Settings [v3] loaded",
        "W:[AdsService] Ad SDKs are missing; ads stay off in this run",
        "L:[Zelvanto] Initialized @ 1.62s",
    };
    EXPECT_EQ(KitLines(*kit_.output), expected);
    const auto lines = kit_.output->Lines();
    // Index 0 means that the kit's version key is recorded ahead of all other output.
    EXPECT_EQ(kit_.output->IndexOf("K:Zelvanto=1.5.7"), 0);
    EXPECT_LT(kit_.output->IndexOf("K:initial_config="), kit_.output->IndexOf("K:current_config="));

    // Frame 5: the hosted backend's check begins once FirebaseInit starts.
    EXPECT_EQ(kit_.backend.checks, 1);
    // The kit's first event after start-up lets the queued ones go, next frame.
    kit_.Step();
    // The first five entries are the load phases from before the kit's own events; other tests
    // skip them with begin() + 5.
    EXPECT_EQ(
        WaitingHostedEvents(),
        (std::vector<std::string>{"engine_load", "engine_load", "engine_load", "engine_load",
                                  "subsystem_load", "first_game_start", "game_start", "subsystem_load"}));
    EXPECT_EQ(kit_.platform->initCalls, 1);
    // The platform library is started in frame 1, at 1.5 + 1/60 = 1.517 s. The tolerance allows
    // for a clock that counts whole milliseconds.
    EXPECT_NEAR(kit::SystemLoadTracking::PendravikInitStarted, 1.5f + 1.0f / 60, 0.002);

    engine::GameObject* object = kit_.engine->Find("Zelvanto");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<kit::FirebaseInit>(), nullptr);
    EXPECT_NE(object->GetComponent<kit::ZelvantoSessionTracker>(), nullptr);
    // Tracking is off in a default configuration.
    EXPECT_EQ(object->GetComponent<kit::ZelvantoExceptionTracker>(), nullptr);
    // The kit's object belongs to the engine's kept scene and not to an ordinary one.
    EXPECT_EQ(&object->GetScene(), &kit_.engine->KeptScene());
    EXPECT_NE(kit_.engine->Find("Zelvanto-MainThreadDispatcher"), nullptr);
}

TEST_F(ZelvantoStartupTest, LaterStartKeepsTheInstallHistory) {
    kit_.platform->version = "v3";
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    const std::string userId = kit_.preferences->GetString(kit::SystemLoadTracking::UserIdKey);
    EXPECT_TRUE(kit::Ulid::Parse(userId).has_value());

    // Stands for the next launch of the game: the kit is created anew, while the preferences with
    // the user id and the install history remain.
    kit_.Restart();
    kit_.platform->version = "v4";
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    kit_.Step();
    const auto waiting = WaitingHostedEvents();
    // Past the five load phases there is no first_game_start this time.
    EXPECT_EQ(std::vector<std::string>(waiting.begin() + 5, waiting.end()),
              (std::vector<std::string>{"game_start", "subsystem_load"}));
    EXPECT_FALSE(Zelvanto::Data().IsFirstGameStart());
    // The initial version stays at the first launch's v3, while the current one follows the
    // platform to v4.
    EXPECT_EQ(Zelvanto::Data().InitialConfigVersion(), "v3");
    EXPECT_EQ(Zelvanto::Data().CurrentConfigVersion(), "v4");
    EXPECT_EQ(kit_.preferences->GetString(kit::SystemLoadTracking::UserIdKey), userId);
}

TEST_F(ZelvantoStartupTest, AccessorsBeforeAndAfterInitialization) {
    // Before anything: the static services answer, the instance ones refuse.
    EXPECT_NO_THROW(Zelvanto::Logger().Log("Test", "hello"));
    // Nothing can send this event yet; it is held back and checked again at the end of the test.
    EXPECT_NO_THROW(Zelvanto::Analytics().TrackEvent(std::make_shared<kit::FirstGameStartEvent>(0.f)));
    EXPECT_NO_THROW(Zelvanto::LifecycleManager());
    try {
        Zelvanto::Data();
        // Reached only if Data returns, so a missing exception fails the test as well.
        FAIL() << "Data answered before start-up";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Zelvanto is not initialized");
    }

    Zelvanto::Create(kit_.Deps());
    // Three of the seven start-up frames: the ads accessor already answers, but Instance still
    // refuses.
    kit_.Step(3);
    EXPECT_FALSE(Zelvanto::Ads().IsInitialized());
    EXPECT_FALSE(Zelvanto::Ads().IsRewardedAdReady());
    // Starts as true so that the callback's false can be told from a callback that was not called.
    // The check follows directly, so the refusal has to arrive before ShowRewardedAd returns.
    bool shown = true;
    Zelvanto::Ads().ShowRewardedAd(
        "investor", [&](bool ok) { shown = ok; }, nullptr);
    EXPECT_FALSE(shown);
    EXPECT_THROW(Zelvanto::Instance(), std::logic_error);

    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    EXPECT_EQ(Zelvanto::Data().SessionSerialNumber(), 1);
    EXPECT_TRUE(Zelvanto::BuildInfoService().IsAvailable());
    EXPECT_EQ(Zelvanto::CurrentAppMarketConfig().pendravikGameId, "g1");
    // The event tracked before creation follows the load phases, ahead of the start-up's own.
    kit_.Step();
    const auto waiting = WaitingHostedEvents();
    // Guards the indexing below, which reads up to waiting[6].
    ASSERT_GE(waiting.size(), 7u);
    EXPECT_EQ(waiting[4], "subsystem_load");
    EXPECT_EQ(waiting[5], "first_game_start");
    // The event from before creation and start-up's own are both kept; equal events are not
    // merged.
    EXPECT_EQ(waiting[6], "first_game_start");
}

TEST_F(ZelvantoStartupTest, ASecondKitComponentDestroysItself) {
    Zelvanto& first = Zelvanto::Create(kit_.Deps());
    // Both addresses are taken before the second Create, so the comparison below shows that it did
    // not replace the services.
    kit::AdsService* ads = &Zelvanto::Ads();
    kit::LazyAnalyticsService* analytics = &Zelvanto::Analytics();
    kit_.Step();
    Zelvanto& second = Zelvanto::Create(kit_.Deps());
    // Create still returns a valid reference, but to an object already marked for destruction; it
    // is gone once frames have been stepped.
    EXPECT_TRUE(second.GetGameObject().DestroyPending());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    EXPECT_EQ(&Zelvanto::Instance(), &first);
    EXPECT_EQ(&Zelvanto::Ads(), ads);
    EXPECT_EQ(&Zelvanto::Analytics(), analytics);
    EXPECT_EQ(kit_.engine->FindObjectsOfType<Zelvanto>().size(), 1u);
}

TEST_F(ZelvantoStartupTest, ConsoleFallsSilentAfterInitializationOnOrdinaryDevices) {
    // Has to exist before Create, which logs the opening line.
    testsupport::LogCapture log;
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    EXPECT_TRUE(log.Contains("[Zelvanto] Initializing @ 1.50s"));
    // The closing line comes after the switch, so the console never shows it.
    EXPECT_FALSE(log.Contains("Initialized @"));
    log.Clear();
    // The logger goes on working after the switch: the line is missing from the console but
    // present in the harness's output.
    Zelvanto::Logger().LogError("Test", "after start-up");
    EXPECT_FALSE(log.Contains("after start-up"));
    EXPECT_TRUE(kit_.output->Has("E:[Test] after start-up"));
}

TEST_F(ZelvantoStartupTest, DebugDevicesKeepTheConsole) {
    // Set before Create, so that it is known by the time start-up would silence the console.
    kit_.platform->debugDevice = true;
    testsupport::LogCapture log;
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    EXPECT_TRUE(log.Contains("[Zelvanto] Initialized @ 1.62s"));
}

TEST_F(ZelvantoStartupTest, PostInitCheckOneSecondLater) {
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    // 59 frames are 0.98 s after initialization, just short of the check; two more make 1.02 s.
    kit_.Step(59);
    EXPECT_FALSE(kit_.output->Has("E:[Zelvanto] Remote config is not set", true));
    kit_.Step(2);
    EXPECT_TRUE(
        kit_.output->Has("E:[Zelvanto] Remote config is not set <PendravikRemoteConfig version is empty>"));
}

TEST_F(ZelvantoStartupTest, AFailingStepIsLoggedAndStartUpGoesOn) {
    // A second harness, because the settings text is fixed at construction; the fixture's own kit_
    // is not started here.
    KitHarness broken("not json");
    Zelvanto::Create(broken.Deps());
    ASSERT_GT(broken.StepUntilInitialized(), 0);
    EXPECT_TRUE(broken.output->Has(
        "E:[Zelvanto] Start-up step data service failed <Failed to load App Registry Settings : not found>"));
    // Initialized says that start-up has ended, not that each service exists: Data goes on
    // refusing when its step has failed.
    EXPECT_THROW(Zelvanto::Data(), std::logic_error);
    broken.Step();
    const auto waiting = WaitingHostedEvents();
    // game_start is sent without the data service, but first_game_start is not.
    EXPECT_EQ(std::vector<std::string>(waiting.begin() + 5, waiting.end()),
              (std::vector<std::string>{"game_start", "subsystem_load"}));
}

TEST_F(ZelvantoStartupTest, APlatformLibraryThatNeverStartsIsWaitedForBoundedly) {
    kit_.platform->initializesAtOnce = false;
    Zelvanto::Create(kit_.Deps());
    // 600 frames are 10 s, a third of the 30 s limit.
    kit_.Step(60 * 10);
    // Still polling at 0.1 s of real time, also at time scale 0.
    EXPECT_FALSE(Zelvanto::Initialized());
    // Scaled time now stands still, so a limit measured in it would not be reached. The 1800
    // frames allowed below are 30 s and cover the 20 s that are left.
    kit_.engine->GetTime().SetTimeScale(0);
    const int frames = kit_.StepUntilInitialized(60 * 30);
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(kit_.output->Has("W:[Zelvanto] Pendravik is not initialized after 30s, start-up goes on"));
    // Waiting polls the state and does not call the initialization again.
    EXPECT_EQ(kit_.platform->initCalls, 1);
}

TEST_F(ZelvantoStartupTest, ExceptionTrackingEnabledKeepsTheTracker) {
    kit_.platform->config.exceptionTracking.enabled = true;
    kit_.platform->config.exceptionTracking.logLevels = {0};
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    auto* tracker = kit_.engine->Find("Zelvanto")->GetComponent<kit::ZelvantoExceptionTracker>();
    ASSERT_NE(tracker, nullptr);
    // The configured level 0 arrives in the tracker as LogType::Error.
    EXPECT_EQ(tracker->TargetTypes(), std::vector<engine::LogType>{engine::LogType::Error});
}

// Notes when its routine begins and ends, in a list shared by several loaders, so that their order
// can be compared. The list belongs to the test and must outlive the loaders.
class RecordingLoader : public kit::IServiceLoader {
public:
    explicit RecordingLoader(std::vector<std::string>& order, std::string name, bool hangs = false)
        : order_(order), name_(std::move(name)), hangs_(hangs) {}
    engine::Routine Load(Zelvanto&) override {
        order_.push_back(name_ + " begins");
        co_await engine::WaitFrame{};
        // The condition stays false, so a hanging loader can be ended only from outside, by the
        // kit's time-out.
        if (hangs_)
            co_await engine::WaitUntil{[] { return false; }};
        order_.push_back(name_ + " ends");
    }

private:
    std::vector<std::string>& order_;
    std::string name_;
    bool hangs_;
};

TEST_F(ZelvantoStartupTest, ServiceLoadersRunInOrderBeforeInitializedAndHangingOnesTimeOut) {
    std::vector<std::string> order;
    // Kept in a variable because the same object is registered twice: the second attempt has to be
    // refused, while another loader of the same class is accepted.
    auto a = std::make_shared<RecordingLoader>(order, "a", true);
    Zelvanto::RegisterServiceLoader(a);
    Zelvanto::RegisterServiceLoader(std::make_shared<RecordingLoader>(order, "b"));
    try {
        Zelvanto::RegisterServiceLoader(a);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Service loader is already registered");
    }
    Zelvanto::Create(kit_.Deps());
    // 40 s of frames leave room for the hanging loader's 30 s and the rest of start-up.
    ASSERT_GT(kit_.StepUntilInitialized(60 * 40), 0);
    // Loaders run one after the other: "b" begins once "a" has been given up, and "a ends" does
    // not turn up later.
    EXPECT_EQ(order, (std::vector<std::string>{"a begins", "b begins", "b ends"}));
    EXPECT_TRUE(kit_.output->Has("W:[Zelvanto] Start-up step service loader timed out after 30s"));
}

TEST_F(ZelvantoStartupTest, TheSessionTrackerNotesTheTimeAway) {
    auto clock =
        std::make_unique<engine::ManualWallClock>(engine::WallTime{std::chrono::seconds(1'700'000'000)});
    // Taken before the clock is moved into the engine, which then owns it; it stays usable as long
    // as the engine keeps that clock.
    engine::ManualWallClock& wall = *clock;
    kit_.engine->SetWallClock(std::move(clock));
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    auto* tracker = kit_.engine->Find("Zelvanto")->GetComponent<kit::ZelvantoSessionTracker>();
    ASSERT_NE(tracker, nullptr);
    kit_.engine->EnterBackground();
    // The tracker keeps the wall clock's seconds plus a fixed offset, here 63,835,596,800.
    EXPECT_EQ(tracker->PausedOnTime(), 1'700'000'000 + 62'135'596'800);
    wall.Advance(std::chrono::seconds(300));
    kit_.engine->ReturnFromBackground();
    // Zero stands for "not paused".
    EXPECT_EQ(tracker->PausedOnTime(), 0);
    EXPECT_EQ(tracker->LastAbsenceSeconds(), 300);
    // The same 300 s away give a gap of 120, so the gap must not be read as the raw absence.
    EXPECT_EQ(tracker->LastGapSeconds(), 120);
}

TEST_F(ZelvantoStartupTest, TheLifecycleManagerDisposesWhenTheKitGoes) {
    int disposed = 0;
    // Registered before the kit exists, and still disposed with it, exactly once.
    Zelvanto::LifecycleManager().AddDisposable([&] { ++disposed; });
    Zelvanto::Create(kit_.Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    kit_.engine->Destroy(*kit_.engine->Find("Zelvanto"));
    kit_.Step();
    EXPECT_EQ(disposed, 1);
}

}  // namespace
