/*
 * Tests how Input turns queued touch and key events into per-frame state. Events are pushed or
 * injected first, a call to Frame steps the engine and applies them, and the state is read
 * afterwards. A press and its release must not fall into the same frame, so some events stay
 * queued for a later one.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class InputTest : public testing::Test {
protected:
    void Frame() { e.Step(1.0 / 60); }
    engine::Engine e;
    Input& input = e.GetInput();
};

TEST_F(InputTest, TapAndDragPhasesOverFrames) {
    // Two steps over 60 units give moves of 30 each, and with the press and the release the drag
    // spans four frames.
    input.InjectDrag({100, 100}, {160, 100}, 2);
    struct Expect {
        TouchPhase phase;
        Vector2 position, delta;
    };
    const Expect frames[] = {{TouchPhase::Began, {100, 100}, {0, 0}},
                             {TouchPhase::Moved, {130, 100}, {30, 0}},
                             {TouchPhase::Moved, {160, 100}, {30, 0}},
                             {TouchPhase::Ended, {160, 100}, {0, 0}}};
    for (const Expect& x : frames) {
        Frame();
        // The ended touch still counts in its own frame and is gone in the next.
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, x.phase);
        EXPECT_EQ(input.GetTouch(0).position, x.position);
        EXPECT_EQ(input.GetTouch(0).deltaPosition, x.delta);
    }
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);

    // A held finger with no events is stationary.
    input.PushTouchDown(1, {5, 5});
    // The first frame reports Began; the second has no event for the finger and so reports
    // Stationary.
    Frame();
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, APressAndReleaseQueuedTogetherSpanTwoFrames) {
    input.PushTouchDown(0, {1, 1});
    input.PushTouchMove(0, {2, 2});
    input.PushTouchMove(0, {3, 3});
    input.PushTouchUp(0, {4, 4});
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // The press and both moves merge into one frame, which shows the latest position, {3, 3}. The
    // release waits, or the press would go unseen.
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{3, 3}));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.QueuedEvents(), 0u);
}

TEST_F(InputTest, MultiTouchOffKeepsOnlyTheFirstFinger) {
    input.SetMultiTouchEnabled(false);
    input.PushTouchDown(0, {1, 1});
    input.PushTouchDown(1, {2, 2});
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // Finger 1 was ignored when it went down, so its move and release must not disturb finger 0.
    input.PushTouchMove(1, {3, 3});
    input.PushTouchUp(1, {3, 3});
    Frame();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    input.SetMultiTouchEnabled(true);
    // Finger 1 needs a new press to be tracked.
    input.PushTouchDown(1, {2, 2});
    Frame();
    EXPECT_EQ(input.TouchCount(), 2);
}

TEST_F(InputTest, KeysAreDownAndUpForOneFrame) {
    input.InjectKeyPress(KeyCode::J);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::J));
    EXPECT_TRUE(input.GetKey(KeyCode::J));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::J));
    Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::J));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::J));
    EXPECT_FALSE(input.GetKey(KeyCode::J));
    Frame();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::J));

    // Down and up queued together still give a frame of each.
    input.PushKeyDown(KeyCode::P);
    input.PushKeyUp(KeyCode::P);
    input.PushKeyDown(KeyCode::K);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::P));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::K));  // behind the waiting release
    Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::P));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::K));
}

TEST_F(InputTest, BadRequestsAreLoggedAndHarmless) {
    testsupport::LogCapture log;
    // An index out of range gives a touch in the Ended phase.
    EXPECT_EQ(input.GetTouch(3).phase, TouchPhase::Ended);
    input.PushKeyDown(static_cast<KeyCode>(5000));
    input.PushTouchUp(9, {0, 0});  // no such finger
    Frame();
    EXPECT_FALSE(input.GetKey(static_cast<KeyCode>(5000)));
    EXPECT_EQ(input.TouchCount(), 0);
    // The totals cover all the bad requests above, so each one is not necessarily logged.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

}  // namespace
