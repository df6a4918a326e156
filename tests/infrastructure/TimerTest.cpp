/*
 * Checks the one-shot Timer and the ReverseTimer, which also splits the time left into days,
 * hours, minutes and seconds. Timers are made through GameExtensions, and their handlers write
 * into the fixture's events and updates while the tests step 60 frames to the second. Comparing
 * the whole event list also shows what was not raised, such as a second completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TickTestSupport.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/ticks/Timer.h"

namespace {

using game::GameExtensions;
using game::ReverseTimer;
using game::Timer;

class TimerTest : public ticktest::LevelFixture {
protected:
    // The timers' handlers write into `events`: they go while it is there.
    ~TimerTest() override {
        // Both scenes are unloaded, because a countdown made with keep is not in the active one.
        engine.UnloadNow(engine.ActiveScene());
        engine.UnloadNow(engine.KeptScene());
    }

    Timer& Start(float seconds) {
        return GameExtensions::CreateTimer(
            engine, seconds, [this] { events.push_back("completed"); },
            [this] { events.push_back("destroyed"); });
    }
    // Looks the timer up by its object's name, since the reference from Start must not be used
    // once the object is destroyed.
    const Timer* timerLeft() const {
        engine::GameObject* o = engine.Find("Timer");
        return o ? o->GetComponent<Timer>() : nullptr;
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TimerTest, AZeroTimerCompletesOnItsFirstFrameAndDestroysItsObject) {
    Timer& t = Start(0);
    EXPECT_EQ(t.GetGameObject().Name(), "Timer");
    Frames(1);
    // Completing destroys the object too, yet "destroyed" is not raised: that event is for timers
    // that end without completing or being stopped.
    EXPECT_EQ(events, (Events{"completed"}));
    EXPECT_EQ(timerLeft(), nullptr);
    Frames(2);
    EXPECT_EQ(events, (Events{"completed"}));
}

TEST_F(TimerTest, CountsDownOnUnscaledTimeAlsoAtTimeScaleZero) {
    engine.GetTime().SetTimeScale(0);
    Timer& t = Start(1);
    // 30 frames are 0.5 s, half of the timer. The 31 that follow make 61, one more than the full
    // second, which leaves room for rounding.
    Frames(30);
    EXPECT_NEAR(t.RemainingSeconds(), 0.5f, 1e-4);
    Frames(31);
    EXPECT_EQ(events, (Events{"completed"}));
}

TEST_F(TimerTest, StopAndUnloadRaiseWhatTheyShould) {
    struct Case {
        const char* name;
        std::function<void(Timer&, engine::Engine&)> end;
        Events expected;
    };
    const Case cases[] = {
        {"stop with force", [](Timer& t, engine::Engine&) { t.Stop(true); }, {"completed"}},
        {"stop without force", [](Timer& t, engine::Engine&) { t.Stop(false); }, {}},
        {"stop twice with force",
         [](Timer& t, engine::Engine&) {
             t.Stop(true);
             t.Stop(true);
         },
         {"completed"}},
        {"scene unloaded", [](Timer&, engine::Engine& e) { e.UnloadNow(e.ActiveScene()); }, {"destroyed"}},
        {"object destroyed", [](Timer& t, engine::Engine&) { t.GetGameObject().Destroy(); }, {"destroyed"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Timer& t = Start(5);
        Frames(1);
        c.end(t, engine);
        // 400 frames are about 6.7 s, so a timer that was still running would have completed by
        // now and shown up in events.
        Frames(400);  // well past the five seconds
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_EQ(timerLeft(), nullptr) << c.name;
    }
}

TEST_F(TimerTest, ACompletedHandlerThatStopsTheTimerDoesNotCompleteItTwice) {
    Timer* timer = nullptr;
    // The handler takes the pointer by reference, because it is set only when CreateTimer returns;
    // the handler runs in a later frame.
    timer = &GameExtensions::CreateTimer(engine, 0.1f, [&] {
        events.push_back("completed");
        timer->Stop(true);
    });
    Frames(10);
    EXPECT_EQ(events, (Events{"completed"}));
}

TEST_F(TimerTest, APausedTimerKeepsItsTime) {
    Timer& t = Start(1);
    Frames(6);
    t.Pause();
    const float left = t.RemainingSeconds();
    // Two seconds, more than the whole timer. About 0.9 s is left after the first 6 frames, so the
    // 60 frames after Continue are enough.
    Frames(120);
    EXPECT_EQ(t.RemainingSeconds(), left);
    EXPECT_TRUE(events.empty());
    t.Continue();
    Frames(60);
    EXPECT_EQ(events, (Events{"completed"}));
}

TEST_F(TimerTest, SetReplacesTheEarlierHandlers) {
    Timer& t = Start(1);
    // The new handlers replace both old ones, so neither "completed" nor "destroyed" appears.
    t.Set(0.05f, [this] { events.push_back("second"); });
    Frames(10);
    EXPECT_EQ(events, (Events{"second"}));
}

class ReverseTimerTest : public TimerTest {
protected:
    ReverseTimer& StartCountdown(float seconds, bool keep = false) {
        return GameExtensions::CreateCountdownTimer(
            engine, seconds, [this] { events.push_back("completed"); },
            [this] { events.push_back("destroyed"); }, [this] { ++updates; }, keep);
    }
    int updates = 0;
};

TEST_F(ReverseTimerTest, ThePartsAreThereAsSoonAsItIsSet) {
    // 3725.5 = 3600 + 2 * 60 + 5.5, and the half second is dropped. No frame is stepped before the
    // parts are read.
    ReverseTimer& t = StartCountdown(3725.5f);
    EXPECT_EQ(t.Days(), 0);
    EXPECT_EQ(t.Hours(), 1);
    EXPECT_EQ(t.Minutes(), 2);
    EXPECT_EQ(t.Seconds(), 5);
    // One second short of three days, so hours, minutes and seconds are all at their highest
    // value.
    ReverseTimer& long_ = StartCountdown(2 * 86400 + 23 * 3600 + 59 * 60 + 59);
    EXPECT_EQ(long_.Days(), 2);
    EXPECT_EQ(long_.Hours(), 23);
    EXPECT_EQ(long_.Minutes(), 59);
    EXPECT_EQ(long_.Seconds(), 59);
}

TEST_F(ReverseTimerTest, UpdatedComesWhenTheWholeSecondChanges) {
    ReverseTimer& t = StartCountdown(3725.5f);
    // 0.5 s less a frame: still second 5.
    Frames(29);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(t.Seconds(), 5);
    // 31 frames are about 0.517 s, which leaves 3724.98 s: the whole second goes from 5 to 4 and
    // one update comes.
    Frames(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(t.Seconds(), 4);
    Frames(60);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(t.Seconds(), 3);
}

TEST_F(ReverseTimerTest, UpdateEveryTimeRaisesItEveryFrame) {
    ReverseTimer& t = StartCountdown(10);
    t.UpdateEveryTime = true;
    Frames(5);
    EXPECT_EQ(updates, 5);
}

TEST_F(ReverseTimerTest, APausedCountdownIsNotRecomputed) {
    ReverseTimer& t = StartCountdown(61);
    Frames(1);
    EXPECT_EQ(t.Minutes(), 1);
    t.Pause();
    // Two more seconds would have brought the time below a minute, so Minutes() staying at 1 shows
    // that the pause holds.
    Frames(120);
    EXPECT_EQ(t.Minutes(), 1);
    EXPECT_EQ(t.Seconds(), 0);
    EXPECT_EQ(updates, 1);  // the change from 1:01 to 1:00 in the first frame
}

TEST_F(ReverseTimerTest, AtTheEndItCompletesWithoutAnotherUpdate) {
    // Half a second already shows as second 0, so the whole second never changes before the end.
    StartCountdown(0.5f);
    Frames(60);
    EXPECT_EQ(events, (Events{"completed"}));
    EXPECT_EQ(updates, 0);
}

TEST_F(ReverseTimerTest, AKeptCountdownLivesInTheKeptScene) {
    ReverseTimer& kept = StartCountdown(100, true);
    ReverseTimer& plain = StartCountdown(100, false);
    EXPECT_EQ(&kept.GetGameObject().GetScene(), &engine.KeptScene());
    EXPECT_EQ(&plain.GetGameObject().GetScene(), &engine.ActiveScene());
}

}  // namespace
