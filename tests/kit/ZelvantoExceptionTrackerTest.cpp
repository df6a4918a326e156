/*
 * Checks how console messages are stored, filtered, spaced and handed to an exception handler, and
 * what the report for the hosted backend contains. The fixture puts a tracker on an engine object
 * and gives it a handler that notes conditions in a list. A test then logs to the console and
 * moves the tracker on with Init, OnBackendReady and the initialized flag; where those calls fall
 * between the messages decides whether a message is stored, reported or dropped. The last test
 * builds a report directly, without a tracker.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "KitTestSupport.h"
#include "kit/core/KitConsoleLines.h"
#include "kit/core/LoggerOutputs.h"
#include "kit/core/LoggerService.h"
#include "kit/core/ZelvantoExceptionTracker.h"
#include "support/LogCapture.h"

namespace {

using engine::Console;
using kit::ZelvantoExceptionTracker;

// Notes the condition and ignores stack trace and time. The list is held by reference because the
// tracker owns the handler, while the test needs the results in the fixture.
class RecordingHandler : public kit::IExceptionHandler {
public:
    explicit RecordingHandler(std::vector<std::string>& seen) : seen_(seen) {}
    void HandleError(const std::string& condition, const std::string&, engine::WallTime) override {
        seen_.push_back(condition);
    }

private:
    std::vector<std::string>& seen_;
};

class ZelvantoExceptionTrackerTest : public ::testing::Test {
protected:
    ZelvantoExceptionTrackerTest() {
        tracker_ = &engine_.CreateObject("Kit").AddComponent<ZelvantoExceptionTracker>();
        // The tracker gets a question and a factory instead of values: a test can flip
        // initialized_ later, and the handler is made when the tracker asks for it.
        tracker_->Setup([this] { return initialized_; },
                        [this] { return std::make_unique<RecordingHandler>(seen_); });
    }
    // This state is reached statically and would outlive the fixture, so it is cleared before the
    // next test.
    ~ZelvantoExceptionTrackerTest() override { kit::KitConsoleLines::Clear(); }

    void Step(double seconds = kittest::kFrame) { engine_.Step(seconds); }

    bool initialized_ = false;
    std::vector<std::string> seen_;
    engine::Engine engine_;
    // Owned by the engine object, so the pointer must not be used once the component has been
    // removed.
    ZelvantoExceptionTracker* tracker_;
};

TEST_F(ZelvantoExceptionTrackerTest, StoresUntilReadyThenFlushesTypeByTypeInTheChosenOrder) {
    Console::LogWarning("w1");
    Console::LogError("e1");
    Console::LogException("x1", "");
    Console::Log("l1");
    Console::LogError("e2");
    Console::LogAssertion("a1");
    // Of the six messages, e1, x1, e2 and a1 are kept; the warning and the plain log are not.
    EXPECT_EQ(tracker_->Storage().Count(), 4u);  // error, assert and exception by default

    // The list is both filter and order: 4 (exception) comes before 0 (error), so x1 overtakes e1
    // although it was logged later. The assertion's type is not listed, so a1 is discarded in the
    // flush and the storage still ends empty.
    tracker_->Init(0, {4, 0});
    Step();
    EXPECT_TRUE(seen_.empty()) << "nothing goes before the hosted backend is ready";

    tracker_->OnBackendReady();
    EXPECT_EQ(seen_, (std::vector<std::string>{"x1", "e1", "e2"}));
    EXPECT_TRUE(tracker_->Storage().Empty());
}

TEST_F(ZelvantoExceptionTrackerTest, LiveReportsAreSpacedByTheTimeout) {
    // With a timeout of 2 s, "first" opens the interval. The messages at 0 s and 1.0 s fall inside
    // it and are dropped, not postponed; the one at 2.1 s goes through. The warning's type is not
    // in the list.
    tracker_->Init(2, {0});
    tracker_->OnBackendReady();
    initialized_ = true;
    Step();
    Console::LogError("first");
    Console::LogError("same frame");
    Step(1.0);
    Console::LogError("one second on");
    Step(1.1);
    Console::LogError("over two seconds on");
    Console::LogWarning("a warning");
    EXPECT_EQ(seen_, (std::vector<std::string>{"first", "over two seconds on"}));
}

TEST_F(ZelvantoExceptionTrackerTest, WithTimeoutZeroOnePerFrame) {
    // A timeout of 0 still lets just one message through per frame: "b" shares the frame of "a"
    // and is lost, while "c" comes a frame later.
    tracker_->Init(0, {0, 1, 4});
    tracker_->OnBackendReady();
    initialized_ = true;
    Step();
    Console::LogError("a");
    Console::LogError("b");
    Step();
    Console::LogError("c");
    EXPECT_EQ(seen_, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ZelvantoExceptionTrackerTest, MessagesStoredAfterInitGoOnceTheBackendIsReady) {
    tracker_->Init(0, {0});
    Console::LogError("between init and ready");
    tracker_->OnBackendReady();
    // initialized_ stays false throughout this test, so a ready backend is enough for these two
    // messages to go out.
    Console::LogError("before the kit is up");
    Step();
    EXPECT_EQ(seen_, (std::vector<std::string>{"between init and ready", "before the kit is up"}));
}

TEST_F(ZelvantoExceptionTrackerTest, TheKitLoggersOwnLinesAreNeverReported) {
    kit::LoggerService logger({std::make_shared<kit::ConsoleLoggerOutput>()});
    tracker_->Init(0, {0});
    tracker_->OnBackendReady();
    initialized_ = true;
    Step();
    // This line reaches the same console through ConsoleLoggerOutput. If it counted, it would use
    // up the frame's one report and the game's line would be missing; the trailing space there
    // shows which of the two arrived.
    logger.LogError("Zelvanto", "kit trouble");
    Console::LogError("kit trouble ");  // the same text from the game itself does count
    EXPECT_EQ(seen_, (std::vector<std::string>{"kit trouble "}));
}

class ThrowingFunctions : public adapters::IFunctionCaller {
public:
    engine::Task<engine::Json> Call(std::string_view, const engine::Json&) override {
        // Counted before the throw, so a failed call is included.
        ++calls;
        throw std::runtime_error("backend unreachable");
    }
    int calls = 0;
};

TEST_F(ZelvantoExceptionTrackerTest, AFailedReportDoesNotFeedItself) {
    auto logger = std::make_shared<kit::LoggerService>(
        std::vector<std::shared_ptr<kit::ILoggerOutput>>{std::make_shared<kit::ConsoleLoggerOutput>()});
    ThrowingFunctions functions;
    kit::NullPlatformLibrary platform;
    // Replaces the recording handler from the fixture's constructor; it comes before Init and
    // OnBackendReady so that this factory supplies the handler.
    tracker_->Setup([this] { return initialized_; },
                    [&] {
                        return std::make_unique<kit::FirebaseExceptionHandler>(
                            kit::FirebaseReportBuilder("app", platform),
                            kit::FirebaseExceptionProcessor(functions, *logger));
                    });
    tracker_->Init(0, {0, 4});
    tracker_->OnBackendReady();
    initialized_ = true;
    Step();
    testsupport::LogCapture log;
    Console::LogError("game error");
    // The failure is itself logged to the console as an error. Three more frames would each have
    // room for a report at timeout 0, so a count that stays at 1 shows the failure is not reported
    // in turn.
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(functions.calls, 1);
    EXPECT_TRUE(log.Contains("[LoggerService] Error processing exception report backend unreachable"));
}

TEST_F(ZelvantoExceptionTrackerTest, DisableRemovesTheTracker) {
    Console::LogError("stored");
    tracker_->Disable();
    // The storage is emptied at once, while the component's absence is checked after a frame.
    EXPECT_TRUE(tracker_->Storage().Empty());
    Step();
    EXPECT_EQ(engine_.Find("Kit")->GetComponent<ZelvantoExceptionTracker>(), nullptr);
}

TEST(FirebaseExceptionReportTest, TheDictionaryCarriesTheReportInItsOrder) {
    kittest::FakePlatform platform;
    kit::FirebaseReportBuilder builder("anvil", platform);
    // The 999 ms are cut off, not rounded: the report says 1700000000, not 1700000001.
    const engine::WallTime time{std::chrono::milliseconds(1'700'000'000'999)};
    const kit::FirebaseExceptionReport report = builder.BuildReport("boom", "at f()", time);
    const engine::Json d = report.RenderToDictionary();
    std::vector<std::string> keys;
    for (const auto& item : d.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"app_id", "platform", "app_version", "zelvanto_version",
                                              "message", "stack_trace", "client_timestamp", "client_id"}));
    EXPECT_EQ(d["app_id"], "anvil");
    EXPECT_EQ(d["platform"], "android");
    EXPECT_EQ(d["app_version"], "2.0");
    EXPECT_EQ(d["zelvanto_version"], "1.5.7");
    EXPECT_EQ(d["client_timestamp"], "1700000000");
    EXPECT_EQ(d["client_id"], "device-1");
    // Render uses other key names than the dictionary: StackTrace here, stack_trace there.
    EXPECT_EQ(engine::Json::parse(report.Render())["StackTrace"], "at f()");
}

}  // namespace
