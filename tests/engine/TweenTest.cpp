/*
 * Checks easing curves, tweens, sequences and the tween helpers by stepping an Engine a fixed time
 * per frame and comparing values after a known number of frames. A tween reads its start through a
 * getter and writes each new value through a setter; the engine's tween manager advances it during
 * Step, and a sequence drives the tweens added to it. Tween and Sequence objects are handles, so
 * many tests also check when a handle turns inactive: on completion, on a kill, or once the target
 * or the engine is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

namespace {

constexpr float kEps = 1e-4f;

TEST(Ease, KeyPoints) {
    struct Case {
        Ease ease;
        float half;
    };
    // Expected values at the midpoint follow from the curve formulas: InQuad gives 0.5 squared =
    // 0.25, and InExpo gives 2 to the power of -5 = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.5f},      {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},   {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},   {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},  {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},  {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},   {Ease::OutBack, 1.0876975f}, {Ease::OutBounce, 0.765625f},
        {Ease::InOutFlash, 0.75f},
    };
    for (const Case& c : cases) {
        const std::string name(engine::EnumName(c.ease));
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0), 0) << name;
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 1), 1) << name;
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.half, 1e-5f) << name;
    }
}

// Samples 1001 points, both ends included, to find the highest value. The search starts from 0, so
// a curve that stays below 0 would report 0.
float Peak(Ease ease) {
    float peak = 0;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, engine::Evaluate(ease, static_cast<float>(i) / 1000));
    return peak;
}

TEST(Ease, OutBackAndFlashOvershootThenSettle) {
    EXPECT_NEAR(Peak(Ease::OutBack), 1.0998f, 1e-3f);  // the classic 10% overshoot of s = 1.70158
    EXPECT_GT(Peak(Ease::InOutFlash), 1.02f);
    EXPECT_LT(Peak(Ease::InOutFlash), 1.1f);
    EXPECT_GT(engine::Evaluate(Ease::InOutFlash, 0.99f), 0.999f);
    EXPECT_FLOAT_EQ(engine::Evaluate(static_cast<Ease>(999), 0.3f), 0.3f);  // unknown: linear
}

// One float driven by tweens, stepped in quarter seconds.
class TweenTest : public testing::Test {
protected:
    // Both lambdas read and write the fixture's value through this, so two tweens made here
    // compete for the same float.
    Tween Float(float to, float duration) {
        return e.Tweens().To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    // A quarter second is exact in binary floating point, so sums of frames land precisely on the
    // ends of durations and delays.
    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i)
            e.Step(dt);
    }

    Engine e;
    float value = 0;
};

TEST_F(TweenTest, YoyoLoopGoesThereAndBackOnTheFrames) {
    int completes = 0;
    Tween t = Float(10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // Two passes of one second take eight frames, four up and four down. Completion fires once,
    // after the second pass, with the value back at 0.
    const float expected[] = {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0};
    for (float v : expected) {
        Frames(1);
        EXPECT_NEAR(value, v, kEps);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessYoyoKeepsGoing) {
    Tween t = Float(4, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // An even number of passes ends back at the start value; one more frame is half of the next
    // 0.5 s pass, hence 2.
    Frames(40);  // 10 s: 20 passes
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(value, 0, kEps);
    Frames(1);
    EXPECT_NEAR(value, 2, kEps);
    t.Complete();  // at the end of the pass it is in, a forward one
    EXPECT_NEAR(value, 4, kEps);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequenceOnTheFrames) {
    std::vector<std::string> log;
    float y = 0;
    Tween a = Float(10, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("a done"); });
    Tween b = e.Tweens().To<float>([&] { return y; }, [&](float v) { y = v; }, 4, 1).SetEase(Ease::Linear);
    Sequence s = e.Tweens().CreateSequence();
    s.Append(a).AppendInterval(0.5f).AppendCallback([&] { log.push_back("callback"); }).Append(b);
    s.OnComplete([&] { log.push_back("sequence done"); });
    // The parts run one after another: 1 s for a, a 0.5 s gap and 1 s for b. The callback takes no
    // time.
    EXPECT_NEAR(s.Duration(), 2.5f, kEps);

    Frames(2);  // 0.5
    EXPECT_NEAR(value, 5, kEps);
    EXPECT_EQ(y, 0);
    Frames(2);  // 1.0
    EXPECT_NEAR(value, 10, kEps);
    EXPECT_EQ(log, (std::vector<std::string>{"a done"}));
    y = 1;      // b reads its start value when the sequence reaches it
    Frames(2);  // 1.5: the callback, b begins
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "callback"}));
    EXPECT_NEAR(y, 1, kEps);
    Frames(2);  // 2.0
    // Half way from the late start value 1 to 4: 1 + 3 * 0.5 = 2.5. A start read at creation would
    // give 2.
    EXPECT_NEAR(y, 2.5f, kEps);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(a.IsPlaying());
    Frames(2);  // 2.5
    EXPECT_NEAR(y, 4, kEps);
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "callback", "sequence done"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, JoinedTweensRunTogether) {
    float y = 0;
    Sequence s = e.Tweens().CreateSequence();
    s.Append(Float(8, 1).SetEase(Ease::Linear))
        .Join(
            e.Tweens().To<float>([&] { return y; }, [&](float v) { y = v; }, 2, 0.5f).SetEase(Ease::Linear));
    // Join starts the second tween together with the first. After 0.5 s the shorter one is done
    // and the longer one is half way; the sequence lasts as long as the longer, 1 s.
    Frames(2);
    EXPECT_NEAR(value, 4, kEps);
    EXPECT_NEAR(y, 2, kEps);
    EXPECT_NEAR(s.Duration(), 1, kEps);
}

TEST_F(TweenTest, EmptySequenceCallbackRunsAtTheNextTweenUpdate) {
    int calls = 0;
    Sequence s = e.Tweens().CreateSequence();
    // The sequence has no length, yet the callback must wait for an update instead of running
    // inside AppendCallback. It then runs once and the sequence ends.
    s.AppendCallback([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, FromValueIsAppliedAtCreationAlsoWithADelay) {
    value = 5;
    // From writes the start value immediately, so 5 is replaced by 0 before the delay begins. The
    // tween then needs two frames of delay and four of motion.
    Tween t = Float(20, 1).SetEase(Ease::Linear).SetDelay(0.5f).From(0.0f);
    EXPECT_EQ(value, 0);
    Frames(2);  // the delay
    EXPECT_EQ(value, 0);
    Frames(2);  // half way
    EXPECT_NEAR(value, 10, kEps);
    Frames(2);
    EXPECT_NEAR(value, 20, kEps);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FromWithoutValueGoesBackToTheCurrentValue) {
    value = 5;
    // Without an argument the ends swap: the value jumps to 1 and runs back to the 5 it had.
    Float(1, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(value, 1);
    Frames(4);
    EXPECT_NEAR(value, 5, kEps);
}

TEST_F(TweenTest, RelativeAndBackwards) {
    value = 2;
    // Relative makes 3 an amount to add to the start value: 2 + 3 = 5.
    Float(3, 1).SetEase(Ease::Linear).SetRelative();
    Frames(4);
    EXPECT_NEAR(value, 5, kEps);

    value = 0;
    // Played backwards, the new tween starts at its end value: one frame down from 8 is 8 - 2 = 6,
    // and after four frames it is at 0.
    Float(8, 1).SetEase(Ease::Linear).PlayBackwards();
    Frames(1);
    EXPECT_NEAR(value, 6, kEps);
    Frames(3);
    EXPECT_NEAR(value, 0, kEps);
}

TEST_F(TweenTest, UpdateCallbackSeesTheAppliedValueAndTheElapsedTime) {
    std::vector<std::pair<float, float>> seen;
    Float(8, 1).SetEase(Ease::Linear).OnUpdate([&](float elapsed) { seen.emplace_back(value, elapsed); });
    int plain = 0;
    // This tween writes the same float, so the 4 recorded above shows that the callback runs after
    // its own tween's write, with no other write in between.
    Float(1, 1).OnUpdate([&] { ++plain; });
    Frames(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1].first, 4, kEps);
    EXPECT_NEAR(seen[1].second, 0.5f, kEps);
    EXPECT_EQ(plain, 2);
}

TEST_F(TweenTest, LinkedTweenIsKilledWithoutCompletingAtTheDestroyCall) {
    GameObject& parent = e.CreateObject("parent");
    GameObject& child = e.CreateObject("child", &parent);
    bool completed = false;
    Tween t = Float(10, 1).SetLink(child).OnComplete([&] { completed = true; });
    Frames(1);
    const float before = value;
    // The link must act inside the Destroy call, although freeing comes later, and must reach the
    // child through its parent. The value stays where the last frame left it.
    parent.Destroy();  // the child goes with it
    EXPECT_FALSE(t.IsActive());
    Frames(8);
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, before);
}

TEST_F(TweenTest, KillByTargetAndPlayingTweensOfATarget) {
    GameObject& a = e.CreateObject("a");
    GameObject& b = e.CreateObject("b");
    int completes = 0;
    Tween onA1 = engine::TweenMoveX(a.GetTransform(), 5, 1).OnComplete([&] { ++completes; });
    Tween onA2 = engine::TweenScale(a.GetTransform(), 3.0f, 1).OnComplete([&] { ++completes; });
    Tween onB = engine::TweenMoveX(b.GetTransform(), 5, 1);
    EXPECT_EQ(e.Tweens().PlayingTweensOf(a.GetTransform()).size(), 2u);

    // Passing true completes each tween before removing it: the end values are applied and the
    // completion callbacks run. The return value counts the tweens killed, and those of b are left
    // alone.
    EXPECT_EQ(e.Tweens().KillTweensOf(a.GetTransform(), true), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_NEAR(a.GetTransform().Position().x, 5, kEps);
    EXPECT_NEAR(a.GetTransform().LocalScale().y, 3, kEps);
    EXPECT_FALSE(onA1.IsActive());
    EXPECT_FALSE(onA2.IsActive());
    EXPECT_TRUE(e.Tweens().PlayingTweensOf(a.GetTransform()).empty());
    ASSERT_EQ(e.Tweens().PlayingTweensOf(b.GetTransform()).size(), 1u);
    EXPECT_EQ(e.Tweens().PlayingTweensOf(b.GetTransform())[0], onB);
    // A paused tween is still active but no longer counts as playing.
    onB.Pause();
    EXPECT_TRUE(e.Tweens().PlayingTweensOf(b.GetTransform()).empty());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaledValue = 0;
    Tween scaled = e.Tweens()
                       .To<float>([&] { return scaledValue; }, [&](float v) { scaledValue = v; }, 1, 1)
                       .SetEase(Ease::Linear);
    // An unscaled tween advances by the frame's real 0.25 s, so it finishes in four frames while
    // the scaled one stays at its start, still playing.
    Tween unscaled = Float(1, 1).SetEase(Ease::Linear).SetUnscaled();
    e.GetTime().SetTimeScale(0);
    Frames(4);
    EXPECT_NEAR(value, 1, kEps);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(scaledValue, 0);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(TweenTest, KillCompleteAndKillAtTheNextUpdate) {
    int updates = 0, completes = 0;
    Tween killed = Float(10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    killed.Kill(true);  // an inactive handle ignores everything
    EXPECT_EQ(completes, 0);

    Tween completed = Float(10, 1).OnComplete([&] { ++completes; });
    // Complete applies the end value and runs the callback before it returns, without a frame.
    completed.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(completed.IsActive());

    value = 0;
    Tween later = Float(10, 1).OnComplete([&] { ++completes; });
    // The handle stays active until the next update, which removes the tween before it can write a
    // value or report completion.
    later.KillAtNextUpdate();
    EXPECT_TRUE(later.IsActive());
    Frames(1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 0);
}

TEST_F(TweenTest, ATweenKillingItselfFromItsCallbackStopsThere) {
    Tween t;
    int updates = 0;
    // The lambda captures t by reference and t is assigned afterwards, so by the first update it
    // names the running tween. The manager must cope with a tween that ends during its own
    // callback.
    t = Float(10, 1).OnUpdate([&] {
        ++updates;
        t.Kill();
    });
    Frames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(e.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, AFreedTargetEndsItsTween) {
    GameObject& o = e.CreateObject("o");
    // No link is set here, so the Destroy call does not end the tween; the update has to notice
    // that its target is gone.
    Tween t = engine::TweenMove(o.GetTransform(), {1, 2, 3}, 1);
    Frames(1);
    o.Destroy();
    Frames(2);  // freed at the end of the first frame; the tween goes at the next update
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FreedTargetsInsideSequencesAndAtCompletionAreSkipped) {
    GameObject& o = e.CreateObject("o");
    bool done = false;
    Sequence s = e.Tweens().CreateSequence();
    // The joined float tween outlives the freed transform, and the sequence must still run its
    // full second: four frames in total, ending at 10 with its completion callback.
    s.Append(engine::TweenMoveX(o.GetTransform(), 5, 1)).Join(Float(10, 1).SetEase(Ease::Linear));
    s.OnComplete([&] { done = true; });
    Tween paused = engine::TweenMoveX(o.GetTransform(), 1, 1).Pause();
    Frames(1);
    o.Destroy();
    Frames(1);  // freed at the end of this frame
    // Completing must not write to the freed transform, but the handle still has to end.
    paused.Complete();
    EXPECT_FALSE(paused.IsActive());
    Frames(2);
    EXPECT_NEAR(value, 10, kEps);
    EXPECT_TRUE(done);
}

TEST(TweenHandle, ReadsInactiveOnceItsEngineIsGone) {
    Tween t;
    {
        Engine e;
        float v = 0;
        t = e.Tweens().To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    // With its engine gone, the handle must ignore kills and settings, and chained calls must
    // still work.
    t.Kill(true);
    t.SetDelay(1).SetEase(Ease::Linear);
}

TEST(TweenHelpers, DriveTheirTargets) {
    Engine e;
    GameObject& camera = e.CreateObject("camera");
    auto& cam = camera.AddComponent<engine::Camera>();
    GameObject& ui = e.CreateObject<engine::RectTransform>("image");
    auto& image = ui.AddComponent<engine::Image>();
    // The fill amount is 1 by default, which would leave the fill tween nothing to change.
    image.SetFillAmount(0);
    // The cast is valid because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<engine::RectTransform&>(ui.GetTransform());

    engine::TweenOrthoSize(cam, 10, 1).SetEase(Ease::Linear);
    engine::TweenFill(image, 1, 1).SetEase(Ease::Linear);
    engine::TweenAnchorPosY(rect, 100, 1).SetEase(Ease::Linear);
    engine::TweenFade(image, 0, 1).SetEase(Ease::Linear);
    engine::TweenRotateY(camera.GetTransform(), 270, 1).SetEase(Ease::Linear);  // the short way: -90
    for (int i = 0; i < 2; ++i)
        e.Step(0.25);
    EXPECT_NEAR(cam.OrthographicSize(), 7.5f, kEps);
    EXPECT_NEAR(image.FillAmount(), 0.5f, kEps);
    EXPECT_NEAR(rect.AnchoredPosition().y, 50, kEps);
    EXPECT_NEAR(image.Alpha(), 0.5f, kEps);
    // Half of the -90 degree turn is -45, so forward (0, 0, 1) becomes (-0.7071, 0, 0.7071). The
    // long way round would be at +135 degrees.
    const engine::Vector3 half = camera.GetTransform().Rotation() * engine::Vector3::Forward();
    EXPECT_TRUE(engine::Approximately(half, {-0.7071068f, 0, 0.7071068f}, 1e-4f));
}

}  // namespace
