/*
 * Checks the console's log stream: the numeric codes of the log types, the type and text that each
 * logging call delivers, delivery past a listener that throws, and the hand-over of lines logged
 * on another thread. Each test creates its LogCapture before it logs and then reads back what the
 * capture received.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using engine::Console;
using engine::LogType;

TEST(Console, LogStreamCarriesTheTypeCodes) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);

    testsupport::LogCapture log;
    Console::Log("a log");
    Console::LogWarning("a warning");
    Console::LogError("an error");
    Console::LogAssertion("an assertion");
    Console::LogException(std::runtime_error("a failure"));
    ASSERT_EQ(log.Lines().size(), 5u);
    const LogType expected[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert,
                                LogType::Exception};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(log.Lines()[i].type, expected[i]) << i;
    EXPECT_EQ(log.Lines()[0].condition, "a log");
    EXPECT_NE(log.Lines()[4].condition.find("a failure"), std::string::npos);
    EXPECT_FALSE(log.Lines()[4].stackTrace.empty());
}

TEST(Console, AThrowingListenerDoesNotBreakLogging) {
    auto bad = Console::LogStream().Subscribe(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("listener"); });
    // Created after the throwing subscription, so a delivery in subscription order meets the
    // exception before it reaches the capture.
    testsupport::LogCapture log;
    Console::Log("still delivered");
    EXPECT_TRUE(log.Contains("still delivered"));
}

TEST(ConsoleThreaded, LinesFromOtherThreadsArriveOnTheMainThreadAtTheEndOfTheFrame) {
    engine::Engine e;
    testsupport::LogCapture log;
    std::thread::id seenOn;
    auto sub = Console::LogStream().Subscribe(
        [&](const std::string&, const std::string&, LogType) { seenOn = std::this_thread::get_id(); });
    // join() returns only once the worker has logged, so the absence checked next is no matter of
    // timing: the line is waiting for the end of the frame that Step runs.
    std::thread([] { Console::LogWarning("from a worker"); }).join();
    EXPECT_FALSE(log.Contains("from a worker"));
    e.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("from a worker"));
    EXPECT_EQ(seenOn, std::this_thread::get_id());
}
