#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/OutsideOperations.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"

using engine::Time;

TEST(Time, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        double delta;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.0f, 1.0 / 60, 60, 50},  // one second at 60 fps is 50 fixed steps
        {2.0f, 1.0 / 60, 60, 100},
        {0.0f, 1.0 / 60, 60, 0},   // time scale 0: none
        {1.0f, 0.02, 10, 10},      // exactly one per frame, no rounding loss
    };
    for (const Case& c : cases) {
        Time t;
        t.SetTimeScale(c.scale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) steps += t.Advance(c.delta);
        EXPECT_EQ(steps, c.expectedSteps) << "scale " << c.scale << " delta " << c.delta;
    }
}

TEST(Time, ScaleZeroStopsGameTimeOnly) {
    Time t;
    t.SetTimeScale(0);
    t.Advance(0.5);
    EXPECT_EQ(t.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(t.UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(t.GameTime(), 0.0);
    EXPECT_DOUBLE_EQ(t.UnscaledTime(), 0.5);
    EXPECT_DOUBLE_EQ(t.RealtimeSinceStartup(), 0.5);
    EXPECT_EQ(t.FrameCount(), 1);
}

TEST(Random, RangesFollowTheirEnds) {
    engine::SeededRandom r(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = r.Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);  // the upper end of the int range is excluded
        sawMin |= n == 0;
        sawTop |= n == 2;
        const float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, SameSeedSameDraws) {
    engine::SeededRandom a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, ScriptedDrawsComeFirst) {
    engine::ScriptedRandom r;
    r.PushInt(80);
    r.PushFloat(0.25f);
    EXPECT_EQ(r.Range(0, 101), 80);
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(r.PendingInts(), 0u);
    const int fallback = r.Range(0, 10);
    EXPECT_GE(fallback, 0);
    EXPECT_LT(fallback, 10);
}

TEST(VirtualClock, SecondsAreCountedOnTheVirtualClock) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    std::vector<int> seconds;
    driver.RunFor(3.0, [&](int s) { seconds.push_back(s); });
    EXPECT_EQ(seconds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e.GetTime().FrameCount(), 180);
    EXPECT_NEAR(e.GetTime().RealtimeSinceStartup(), 3.0, 1e-9);
}

TEST(VirtualClockThreaded, AnOperationThatEndsInTimeCostsNoVirtualTime) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    const auto token = e.Outside().Begin(5.0);
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        e.Outside().End(token);
    });
    driver.StepFrame();
    worker.join();
    EXPECT_NEAR(e.GetTime().RealtimeSinceStartup(), 1.0 / 60, 1e-9);
}

TEST(VirtualClockThreaded, ATimedOutOperationMovesTheClockToItsDeadline) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    const auto token = e.Outside().Begin(0.05);  // never ends by itself within its time-out
    driver.StepFrame();
    EXPECT_NEAR(e.GetTime().RealtimeSinceStartup(), 0.05 + 1.0 / 60, 1e-9);
    EXPECT_EQ(e.Outside().InFlight(), 0u);  // expired: it no longer holds the clock
    e.Outside().End(token);
    driver.StepFrame();
    EXPECT_NEAR(e.GetTime().RealtimeSinceStartup(), 0.05 + 2.0 / 60, 1e-9);
}

// The answer came in time but the main thread was busy past the time-out (a slow frame, a scene
// load): it waited at the gate, so it costs no virtual time.
TEST(VirtualClockThreaded, AnAnswerThatOnlyWaitedForASlowFrameIsNotLate) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    const auto token = e.Outside().Begin(0.05);
    std::atomic<bool> atGate{false};
    std::thread worker([&] {
        atGate = true;
        e.Outside().PassGate(token);
        e.Outside().End(token);
    });
    while (!atGate)
        std::this_thread::yield();
    // The frame that would have taken the answer is slower than the time-out.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    driver.StepFrame();
    worker.join();
    EXPECT_NEAR(e.GetTime().RealtimeSinceStartup(), 1.0 / 60, 1e-9);
}
