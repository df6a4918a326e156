#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/WorkerThread.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"

namespace {

using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 60;

// Where the main thread is, as a worker sees it: inside a frame or between two, and how many frames
// have ended.
class FrameWatch {
public:
    explicit FrameWatch(engine::Engine& e) {
        subs_ += e.OnPhase(engine::FramePhase::Input, [this] { inFrame_ = true; });
        subs_ += e.OnPhase(engine::FramePhase::SceneActivation, [this] {
            inFrame_ = false;
            ++framesEnded_;
        });
    }
    // "between 1 and 2" or "in frame 2".
    std::string Where() const {
        const int ended = framesEnded_;
        return inFrame_ ? "in frame " + std::to_string(ended + 1)
                        : "between " + std::to_string(ended) + " and " + std::to_string(ended + 1);
    }

private:
    std::atomic<bool> inFrame_{false};
    std::atomic<int> framesEnded_{0};
    engine::SubscriptionBag subs_;
};

// A job given in frame 1, in a frame that goes on a while after it; the job is fast or slow.
TEST(WorkerThreadThreaded, UnderTheVirtualClockAJobRunsBetweenItsFrameAndTheNextWhateverItsSpeed) {
    for (const auto duration : {0ms, 80ms}) {
        engine::Engine e;
        engine::VirtualClockDriver driver(e);
        FrameWatch watch(e);
        engine::WorkerThread worker(e.Outside());
        std::mutex mutex;
        std::string ranAt;
        int64_t seenInFrame = -1;
        engine::Subscription give = e.OnPhase(engine::FramePhase::Tick, [&] {
            if (e.GetTime().FrameCount() != 1)
                return;
            worker.Run([&, duration] {
                std::this_thread::sleep_for(duration);
                {
                    std::lock_guard lock(mutex);
                    ranAt = watch.Where();
                }
                e.MainThread().Post([&] { seenInFrame = e.GetTime().FrameCount(); });
            });
        });
        engine::Subscription linger =
            e.OnPhase(engine::FramePhase::LateTick, [] { std::this_thread::sleep_for(30ms); });
        driver.StepFrame();
        driver.StepFrame();
        std::lock_guard lock(mutex);
        EXPECT_EQ(ranAt, "between 1 and 2") << duration.count() << " ms";
        EXPECT_EQ(seenInFrame, 2) << duration.count() << " ms";
        // Waiting for it cost no virtual time.
        EXPECT_NEAR(e.GetTime().RealtimeSinceStartup(), 2 * kFrame, 1e-9);
    }
}

TEST(WorkerThreadThreaded, WithoutAVirtualClockAJobRunsAtOnce) {
    engine::Engine e;
    engine::WorkerThread worker(e.Outside());
    std::promise<std::thread::id> ranOn;
    worker.Run([&] { ranOn.set_value(std::this_thread::get_id()); });
    std::future<std::thread::id> ran = ranOn.get_future();
    ASSERT_EQ(ran.wait_for(5s), std::future_status::ready) << "no frame was stepped";
    EXPECT_NE(ran.get(), std::this_thread::get_id());
}

// Two SDKs' threads: what the first was given first goes first, however long it takes.
TEST(WorkerThreadThreaded, JobsOfSeveralThreadsGoThroughInTheOrderTheyWereGiven) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    engine::WorkerThread first(e.Outside());
    engine::WorkerThread second(e.Outside());
    std::mutex mutex;
    std::vector<std::string> order;
    const auto record = [&](std::string name, std::chrono::milliseconds duration) {
        return [&, name, duration] {
            std::this_thread::sleep_for(duration);
            std::lock_guard lock(mutex);
            order.push_back(name);
        };
    };
    first.Run(record("slow first", 60ms));
    second.Run(record("quick second", 0ms));
    first.Run(record("quick third", 0ms));
    driver.StepFrame();
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<std::string>{"slow first", "quick second", "quick third"}));
}

// Joining (or going away) while a virtual clock holds a job back runs it at once instead of waiting for
// a frame that never comes.
TEST(WorkerThreadThreaded, JoiningRunsWhatTheVirtualClockHoldsBack) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    std::atomic<int> ran{0};
    {
        engine::WorkerThread worker(e.Outside());
        worker.Run([&] { ++ran; });
        worker.Join();
        EXPECT_EQ(ran.load(), 1);
        worker.Run([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 2);
    EXPECT_EQ(e.Outside().InFlight(), 0u);
}

}  // namespace
