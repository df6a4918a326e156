/*
 * Checks that work handed to the dispatcher runs on the main thread, in order and at the expected
 * frame or time. A test queues actions, tasks or routines, then steps the engine, which drains the
 * queue; the actions note themselves with their frame number, so the order and the frame can be
 * compared together. The last test posts from several worker threads while the main thread keeps
 * stepping.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "KitTestSupport.h"
#include "engine/async/TaskScheduler.h"
#include "kit/core/ZelvantoMainThreadDispatcher.h"
#include "support/LogCapture.h"

namespace {

using kit::ZelvantoMainThreadDispatcher;

class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() : dispatcher_(engine_.CreateObject("D").AddComponent<ZelvantoMainThreadDispatcher>()) {}
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kittest::kFrame);
    }
    int64_t Frame() const { return engine_.GetTime().FrameCount(); }

    // Declared before dispatcher_, whose initializer creates the component on this engine.
    engine::Engine engine_;
    ZelvantoMainThreadDispatcher& dispatcher_;
    std::vector<std::string> ran_;
};

TEST_F(DispatcherTest, ActionsQueuedWhileDrainingRunInTheSameFrame) {
    dispatcher_.ExecuteOnMainThread([&] {
        ran_.push_back("a@" + std::to_string(Frame()));
        dispatcher_.Enqueue([&] { ran_.push_back("b@" + std::to_string(Frame())); });
    });
    // Even a call made on the main thread is queued and not run on the spot.
    EXPECT_TRUE(ran_.empty());
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"a@1", "b@1"}));
}

TEST_F(DispatcherTest, AThrowingActionEndsTheDrainAndTheRestRunNextFrame) {
    testsupport::LogCapture log;
    dispatcher_.Enqueue([&] { ran_.push_back("first"); });
    dispatcher_.Enqueue([] { throw std::runtime_error("action failed"); });
    dispatcher_.Enqueue([&] { ran_.push_back("after@" + std::to_string(Frame())); });
    Step();
    // The throw stops the drain but the queue is kept: the third action waits and runs in frame 2.
    EXPECT_EQ(ran_, (std::vector<std::string>{"first"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"first", "after@2"}));
}

TEST_F(DispatcherTest, DelaysAreRealTimeAlsoAtTimeScaleZero) {
    engine_.GetTime().SetTimeScale(0);
    const double queuedAt = engine_.GetTime().RealtimeSinceStartup();
    double ranAt = -1;
    dispatcher_.Enqueue([&] { ranAt = engine_.GetTime().RealtimeSinceStartup(); }, 2.0f);
    // 120 frames are about 2.0 s and the action has not run yet, so ranAt still holds -1; three
    // more frames take it past the delay. Scaled time stands still meanwhile.
    Step(60 * 2);
    EXPECT_LT(ranAt, 0);
    Step(3);
    EXPECT_GE(ranAt - queuedAt, 2.0);
}

TEST_F(DispatcherTest, AsyncTasksCompleteWithTheActionsOutcome) {
    engine::Task<void> ok = dispatcher_.ExecuteOnMainThreadAsync([&] { ran_.push_back("ok"); });
    // Due after 0.5 s, so it is still open after one frame and done after 40 more, about 0.68 s in
    // all.
    engine::Task<void> bad = dispatcher_.EnqueueAsync([] { throw std::runtime_error("no"); }, 0.5f);
    Step();
    EXPECT_TRUE(ok.IsSucceeded());
    EXPECT_FALSE(bad.IsDone());
    Step(40);
    EXPECT_TRUE(bad.IsFaulted());
    // An exception from an async action ends up in its task, and the dispatcher goes on working.
    dispatcher_.Enqueue([&] { ran_.push_back("still working"); });
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"ok", "still working"}));
}

// The references are used again after the wait, so the list and the engine must outlive the
// routine.
engine::Routine RecordFrames(std::vector<std::string>& ran, const engine::Engine& e) {
    ran.push_back("routine@" + std::to_string(e.GetTime().FrameCount()));
    co_await engine::WaitFrame{};
    ran.push_back("routine@" + std::to_string(e.GetTime().FrameCount()));
}

TEST_F(DispatcherTest, RoutinesStartOnTheDispatcher) {
    dispatcher_.Enqueue(RecordFrames(ran_, engine_));
    Step(2);
    EXPECT_EQ(ran_, (std::vector<std::string>{"routine@1", "routine@2"}));
}

TEST(ZelvantoMainThreadDispatcherThreaded, WorkerThreadsPostAndTheMainThreadRunsInOrder) {
    engine::Engine engine;
    auto& dispatcher = engine.CreateObject("D").AddComponent<ZelvantoMainThreadDispatcher>();
    const std::thread::id main = std::this_thread::get_id();
    // Plain lists without a lock are enough, because the actions that write to them are meant to
    // run on the main thread; offMain checks that.
    std::vector<int> perThread[4];
    int offMain = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        // The queue is fetched on the main thread and kept by the worker, which does not touch the
        // component. t is copied because the loop changes it while workers run.
        workers.emplace_back([&, t, queue = dispatcher.Queue()] {
            for (int i = 0; i < 100; ++i) {
                queue->ExecuteOnMainThread([&, t, i] {
                    if (std::this_thread::get_id() != main)
                        ++offMain;
                    perThread[t].push_back(i);
                });
            }
        });
    }
    for (int f = 0; f < 5; ++f)
        engine.Step(kittest::kFrame);
    // Joining before the last step makes sure that all 400 actions are queued by then, so one more
    // drain completes the lists.
    for (auto& w : workers)
        w.join();
    engine.Step(kittest::kFrame);
    EXPECT_EQ(offMain, 0);
    // Order is checked within a thread's own posts; how the threads interleave is left open.
    for (const auto& list : perThread) {
        ASSERT_EQ(list.size(), 100u);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(list[static_cast<size_t>(i)], i);
    }
}

}  // namespace
