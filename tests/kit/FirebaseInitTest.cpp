/*
 * Checks what happens when the hosted backend answers its dependency check after the kit has
 * started. The harness backend holds the kit's continuation as pending until Answer runs it, so
 * each test first starts the kit and then picks the moment and the status. A usable backend adds
 * logger outputs at once and leaves the rest to the next main-thread step. An unusable one, or an
 * exception in the continuation, ends in a log line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "KitTestSupport.h"
#include "kit/analytics/SystemLoadTracking.h"
#include "kit/core/LoggerService.h"
#include "kit/core/ZelvantoExceptionTracker.h"

namespace {

using kit::Zelvanto;

class FirebaseInitTest : public ::testing::Test {
protected:
    // ASSERT needs a void function and leaves only this helper when it fails, so the calling test
    // would still go on. The last check proves that the kit finishes starting without waiting for
    // the backend.
    void StartUp() {
        Zelvanto::Create(kit_.Deps());
        ASSERT_GT(kit_.StepUntilInitialized(), 0);
        ASSERT_TRUE(static_cast<bool>(kit_.backend.pending));
    }
    size_t OutputCount() { return Zelvanto::SharedLogger()->OutputCount(); }

    kittest::KitHarness kit_;
};

TEST_F(FirebaseInitTest, AUsableBackendAddsTheOutputsAndLetsReportsGo) {
    kit_.platform->config.exceptionTracking.enabled = true;
    StartUp();
    // Logged after start-up but before the answer, so it has to be stored; it is the single report
    // expected further down.
    engine::Console::LogError("stored before the backend");
    const size_t before = OutputCount();
    kit_.backend.Answer(adapters::DependencyStatus::Available);
    // Holds without a step in between, because Answer runs the continuation on the spot.
    EXPECT_EQ(OutputCount(), before + 2);
    EXPECT_TRUE(kit_.output->Has("K:Platform=android"));
    EXPECT_TRUE(kit_.output->Has("K:PerformanceClass=High"));
    // The success line must be the last one logged, after the outputs and keys are in place.
    EXPECT_EQ(kit_.output->IndexOf("L:[FirebaseInit] Firebase initialized @ "),
              static_cast<int>(kit_.output->Lines().size()) - 1);
    // The crash reporter got every key set so far.
    EXPECT_EQ(kit_.crash.CustomKeys().at("Zelvanto"), "1.5.7");
    EXPECT_FALSE(kit_.backend.debugLogLevel);

    kit_.Step();  // the main-thread part
    const std::string userId = kit_.preferences->GetString(kit::SystemLoadTracking::UserIdKey);
    EXPECT_EQ(kit_.crash.CustomKeys().at("zelvanto_user_id"), userId);
    ASSERT_EQ(kit_.reports.size(), 1u);
    EXPECT_EQ(kit_.reports[0]["message"], "stored before the backend");
    EXPECT_EQ(kit_.reports[0]["app_id"], "anvil-test");

    // From now on kit errors become kit exception events.
    Zelvanto::Logger().LogError("Zelvanto", "later trouble");
    // The logged error becomes an event only in the next step. Tag and text are joined as "[tag]
    // text".
    kit_.Step();
    EXPECT_EQ(kit_.hosted->Last("zelvanto_exception").Value("message"), "[Zelvanto] later trouble");
}

TEST_F(FirebaseInitTest, OnDebugDevicesTheEnvironmentIsMarked) {
    // Set before StartUp so that the whole start sees a debug device; otherwise debugLogLevel
    // stays false.
    kit_.platform->debugDevice = true;
    StartUp();
    kit_.backend.Answer(adapters::DependencyStatus::Available);
    EXPECT_TRUE(kit_.backend.debugLogLevel);
    EXPECT_TRUE(kit_.output->Has("K:Environment=Debug"));
}

TEST_F(FirebaseInitTest, AnUnusableBackendLeavesTheConsoleOnly) {
    StartUp();
    const size_t before = OutputCount();
    kit_.backend.Answer(adapters::DependencyStatus::UnavailableMissing);
    // No output was added. The error line that follows carries the message twice, since
    // RecordingOutput appends the exception's text in angle brackets.
    EXPECT_EQ(OutputCount(), before);
    EXPECT_TRUE(
        kit_.output->Has("E:[FirebaseInit] Could not resolve all Firebase dependencies: UnavailableMissing "
                         "<Could not resolve all "
                         "Firebase dependencies: UnavailableMissing>"));
}

// Fails on every key and accepts everything else, so the only possible source of the error is the
// setting of a key.
class KeyRefusingCrashReporter : public adapters::ICrashReporter {
public:
    bool IsCollectionEnabled() const override { return true; }
    void SetCustomKey(std::string_view, std::string_view) override {
        throw std::runtime_error("keys refused");
    }
    void Log(std::string_view) override {}
    void RecordException(std::string_view, std::string_view, std::string_view) override {}
};

TEST_F(FirebaseInitTest, AFailureInsideTheContinuationIsLoggedAndStartUpIsUnaffected) {
    KeyRefusingCrashReporter refusing;
    // Only crashReporter differs from the harness set. The initializers must follow the struct's
    // declaration order, and hostedAnalytics and buildInfoText are left at their defaults.
    kit::ZelvantoDependencies base = kit_.Deps();
    Zelvanto::Create(kit::ZelvantoDependencies{.engine = base.engine,
                                               .preferences = base.preferences,
                                               .resources = base.resources,
                                               .randomBytes = base.randomBytes,
                                               .javaSide = base.javaSide,
                                               .backend = base.backend,
                                               .crashReporter = refusing,
                                               .functions = base.functions,
                                               .platform = base.platform});
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    // The new output fails while the stored keys are replayed to it.
    kit_.backend.Answer(adapters::DependencyStatus::Available);
    // The exception is caught inside the continuation and its text ends up in the log line, so
    // nothing escapes from Answer.
    EXPECT_TRUE(kit_.output->Has("E:[FirebaseInit] Firebase init failure <keys refused>"));
    // Searched by prefix, because the full line ends with a time.
    EXPECT_FALSE(kit_.output->Has("L:[FirebaseInit] Firebase initialized @ ", true));
}

}  // namespace
