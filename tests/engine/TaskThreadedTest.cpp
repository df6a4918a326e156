/*
 * Checks that tasks completed, canceled or computed on other threads are delivered on the thread
 * that steps the engine. Record awaits a task and writes the value, thread and frame it saw into a
 * Seen, which the test reads after stepping. Tests with their own threads join them before the
 * step, so the completion has surely happened by then. Tests of RunOnWorker step through a
 * VirtualClockDriver, so the frame number does not depend on how long the work takes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/Cancellation.h"
#include "engine/async/TaskScheduler.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "support/LogCapture.h"

using namespace engine;
using asynctest::kFrameSeconds;

namespace {

struct Seen {
    std::thread::id thread;
    // Stays -1 until Record resumes; the first step makes it 1.
    int64_t frame = -1;
    int value = 0;
    bool canceled = false;
};

Task<void> Record(Task<int> task, const Engine* e, Seen* seen) {
    try {
        seen->value = co_await task;
    } catch (const OperationCanceled&) {
        seen->canceled = true;
    }
    // Stands after the try block, so thread and frame are noted for a cancel as well as for a
    // result.
    seen->thread = std::this_thread::get_id();
    seen->frame = e->GetTime().FrameCount();
}

TEST(TaskThreaded, ACompletionFromAnotherThreadIsDeliveredOnTheMainThread) {
    Engine engine;
    TaskCompletionSource<int> source;
    Seen seen;
    Record(source.GetTask(), &engine, &seen);
    // The thread completes its own copy of the source, which stands for the same task as the
    // original.
    std::thread worker([source] { source.TrySetResult(9); });
    worker.join();
    // The join shows that the source is completed, yet the awaiter has not run: completing on the
    // worker must not resume it there.
    EXPECT_EQ(seen.frame, -1);
    engine.Step(kFrameSeconds);
    EXPECT_EQ(seen.value, 9);
    EXPECT_EQ(seen.frame, 1);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
}

TEST(TaskThreaded, RacingCompletionsHaveOneWinner) {
    Engine engine;
    TaskCompletionSource<int> source;
    Seen seen;
    Record(source.GetTask(), &engine, &seen);
    std::atomic<int> winners{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            // Odd threads set a result, even ones cancel. Who wins is open, so the test checks the
            // number of winners and not the value. The counter is atomic because several threads
            // may reach it at once.
            if (i % 2 ? source.TrySetResult(i) : source.TrySetCanceled())
                ++winners;
        });
    }
    for (auto& t : threads)
        t.join();
    engine.Step(kFrameSeconds);
    EXPECT_EQ(winners.load(), 1);
    EXPECT_EQ(seen.frame, 1);
}

TEST(TaskThreaded, CancelingFromAnotherThreadIsDeliveredOnTheMainThread) {
    Engine engine;
    CancellationTokenSource cts;
    Seen seen;
    // Turns the delay into the Task<int> that Record takes. A canceled delay throws at the
    // co_await, and the cancel passes on to Record.
    auto wait = [](Task<void> delay) -> Task<int> {
        co_await delay;
        co_return 1;
    };
    Record(wait(Delay(100, cts.Token())), &engine, &seen);
    std::thread canceler([cts] { cts.Cancel(); });
    canceler.join();
    engine.Step(kFrameSeconds);
    EXPECT_TRUE(seen.canceled);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
}

TEST(TaskThreaded, WorkOnAWorkerHoldsTheVirtualClock) {
    Engine engine;
    VirtualClockDriver driver(engine);
    const auto mainThread = std::this_thread::get_id();
    Seen seen;
    Record(RunOnWorker([mainThread] {
               std::this_thread::sleep_for(std::chrono::milliseconds(50));
               // Gives 42 on a thread other than the main one and -1 otherwise, so the value
               // checked below also proves where the work ran.
               return std::this_thread::get_id() != mainThread ? 42 : -1;
           }),
           &engine, &seen);
    driver.StepFrame();
    // The clock waited for the work in wall time; it cost no virtual time.
    EXPECT_EQ(seen.value, 42);
    EXPECT_EQ(seen.frame, 1);
    // The work slept for 50 ms, yet the engine's clock moved by just one frame.
    EXPECT_DOUBLE_EQ(engine.GetTime().RealtimeSinceStartup(), kFrameSeconds);
    EXPECT_EQ(seen.thread, mainThread);
}

// Started in frame 1, in a frame that goes on a while: a quick job would be done before the frame ends.
TEST(TaskThreaded, UnderTheVirtualClockQuickAndSlowWorkCompleteInTheFrameAfterTheOneThatStartedIt) {
    for (const int milliseconds : {0, 80}) {
        Engine engine;
        VirtualClockDriver driver(engine);
        Seen seen;
        Subscription start = engine.OnPhase(FramePhase::Tick, [&] {
            // Starts the job in frame 1 alone; without this the second step would start another
            // one writing to the same Seen.
            if (engine.GetTime().FrameCount() == 1) {
                Record(RunOnWorker([milliseconds] {
                           std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                           return 7;
                       }),
                       &engine, &seen);
            }
        });
        // Makes frame 1 last at least 30 ms, long enough as a rule for the 0 ms job to finish
        // inside it, while the 80 ms job runs on. Both must still arrive in frame 2.
        Subscription linger = engine.OnPhase(
            FramePhase::LateTick, [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
        driver.StepFrame();
        driver.StepFrame();
        EXPECT_EQ(seen.value, 7) << milliseconds << " ms";
        EXPECT_EQ(seen.frame, 2) << milliseconds << " ms";
    }
}

TEST(TaskThreaded, WorkThatThrowsFailsItsTask) {
    testsupport::LogCapture log;
    Engine engine;
    VirtualClockDriver driver(engine);
    const Task<void> task = RunOnWorker([] { throw std::runtime_error("disk on fire"); });
    driver.StepFrame();
    ASSERT_TRUE(task.IsFaulted());
    // The exception keeps its own type on the way from the worker, unlike an error set as text,
    // which arrives as a TaskError.
    EXPECT_THROW(task.Result(), std::runtime_error);
    // A job that throws must also give up its place in the count of running workers.
    EXPECT_EQ(engine.Tasks().RunningWorkers(), 0u);
}

}  // namespace
