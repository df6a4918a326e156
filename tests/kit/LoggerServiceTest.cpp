/*
 * Checks how the logger builds a line from tag and text, delivers it to its outputs and keeps
 * custom keys for outputs that join later. RecordingOutput shows the raw deliveries, while the
 * console, crash reporter and analytics outputs are each run against a captured log, a file in
 * memory or an event store. The later tests pin down what each of those outputs takes and what it
 * leaves out.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "KitTestSupport.h"
#include "kit/core/LoggerOutputs.h"
#include "kit/core/LoggerService.h"
#include "support/LogCapture.h"

namespace {

using kit::LoggerService;
using kittest::RecordingOutput;

TEST(LoggerServiceTest, EveryOutputGetsTheLineInOrderEvenAfterOneThrows) {
    auto broken = std::make_shared<RecordingOutput>();
    // RecordingOutput stores a line before it throws, so the broken output can be held to the same
    // four lines as the good one.
    broken->throwOnEverything = true;
    auto good = std::make_shared<RecordingOutput>();
    LoggerService logger({broken, good});

    logger.Log("Zelvanto", "one");
    logger.LogWarning("Ads", "two");
    logger.LogError("Data", "three", std::make_exception_ptr(std::runtime_error("why")));
    logger.SetCustomKey("k", "v");

    const std::vector<std::string> expected = {"L:[Zelvanto] one", "W:[Ads] two", "E:[Data] three <why>",
                                               "K:k=v"};
    EXPECT_EQ(broken->Lines(), expected);
    EXPECT_EQ(good->Lines(), expected);
}

TEST(LoggerServiceTest, CustomKeysAreReplayedToOutputsAddedLater) {
    LoggerService logger;
    logger.SetCustomKey("Zelvanto", "1.5.7");
    logger.SetCustomKey("initial_config", "v1");
    // Setting a key again replaces its value, so the replay below carries v2 and no trace of v1.
    logger.SetCustomKey("initial_config", "v2");
    auto late = std::make_shared<RecordingOutput>();
    logger.AddOutput(late);
    EXPECT_EQ(late->Lines(), (std::vector<std::string>{"K:Zelvanto=1.5.7", "K:initial_config=v2"}));

    // A new output failing during the replay is the caller's to hear.
    auto broken = std::make_shared<RecordingOutput>();
    broken->throwOnEverything = true;
    // This differs from logging, where an exception from an output does not get out of the logger.
    EXPECT_THROW(logger.AddOutput(broken), std::runtime_error);
}

TEST(LoggerServiceTest, ConsoleOutputFormatsErrorsAndFallsSilentWhenTold) {
    testsupport::LogCapture log;
    bool write = true;
    // The lambda captures by reference, so changing the flag later silences an output that is
    // already attached.
    LoggerService logger({std::make_shared<kit::ConsoleLoggerOutput>([&] { return write; })});

    logger.LogError("Zelvanto", "no cause");
    logger.LogError("Zelvanto", "with cause", std::make_exception_ptr(std::runtime_error("boom")));
    logger.LogWarning("Zelvanto", "careful");
    ASSERT_EQ(log.Lines().size(), 3u);
    // The space before the missing cause stays, which is why the expected text ends in a blank.
    EXPECT_EQ(log.Lines()[0].condition, "[Zelvanto] no cause ");
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Error);
    EXPECT_EQ(log.Lines()[1].condition, "[Zelvanto] with cause boom");
    EXPECT_EQ(log.Lines()[2].type, engine::LogType::Warning);

    write = false;
    logger.Log("Zelvanto", "quiet");
    logger.LogError("Zelvanto", "quiet too");
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(LoggerServiceTest, CrashReporterOutputRecordsErrorsAndKeysOnly) {
    engine::MemoryFileService files;
    adapters::LocalCrashReporter crash(files);
    LoggerService logger;
    // The key is set before the output exists, so it can reach the crash reporter only through the
    // replay in AddOutput.
    logger.SetCustomKey("Platform", "android");
    logger.AddOutput(std::make_shared<kit::CrashlyticsLoggerOutput>(crash));

    logger.Log("Zelvanto", "plain");
    logger.LogError("Zelvanto", "no cause");
    logger.LogError("Zelvanto", "with cause", std::make_exception_ptr(std::invalid_argument("bad")));

    EXPECT_EQ(crash.CustomKeys().at("Platform"), "android");
    // An error without an exception becomes a breadcrumb, one with an exception becomes a record
    // in the file, and the plain line leaves neither.
    EXPECT_EQ(crash.Breadcrumbs(), (std::deque<std::string>{"[Zelvanto] no cause"}));
    const engine::FileText text = files.Read(adapters::LocalCrashReporter::kDefaultFileName);
    ASSERT_TRUE(text.Ok());
    // Only the text up to the first newline is parsed. Without a newline, find gives npos and
    // substr takes the whole text.
    const engine::Json record = engine::Json::parse(text.text.substr(0, text.text.find('\n')));
    EXPECT_EQ(record["type"], "std::invalid_argument");
    EXPECT_EQ(record["message"], "bad");
    EXPECT_EQ(record["keys"]["Platform"], "android");
}

TEST(LoggerServiceTest, AnalyticsOutputTracksErrorsOnlyOnceTheKitIsUp) {
    auto analytics = std::make_shared<kit::StoreOnlyAnalyticsService>();
    bool initialized = false;
    LoggerService logger(
        {std::make_shared<kit::AnalyticsLoggerOutput>(analytics, [&] { return initialized; })});
    logger.LogError("Zelvanto", "early");
    logger.Log("Zelvanto", "not an error");
    initialized = true;
    logger.LogWarning("Zelvanto", "not an error either");
    logger.LogError("Zelvanto", "late");
    const auto events = analytics->Events();
    // The early error is dropped, not held back for later: raising the flag does not bring it into
    // the store.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event->ToString(), "ZelvantoExceptionEvent [Zelvanto] late");
}

}  // namespace
