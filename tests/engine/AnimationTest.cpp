/*
 * Drives an Animator through one small controller parsed from JSON and compares its state, time
 * and fired events with values worked out by hand; two tests at the end do the same for a particle
 * system. Tests built on the fixture start with a new engine, a unit object with two children and
 * a bound controller. Time moves either in whole engine frames or in one direct Advance on the
 * animator, which lets a single step cross several events. Fired events go into a local log that
 * the test then reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerRecord;
using engine::AnimatorOverrideController;
using engine::Engine;
using engine::GameObject;
using engine::ParticleSystem;
using testing::ElementsAre;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// State names and clip names differ on purpose: Play takes "Walk" or "Attack", while clip lookups
// and overrides take "Run" or "Hit_Visitor". Changing a length, speed or event time here shifts
// the numbers expected by the tests below.
constexpr const char* kUnit = R"({
  "name": "Unit",
  "parameters": [{"name": "Move", "type": "Bool"}, {"name": "Hit", "type": "Trigger"},
                 {"name": "Power", "type": "Float"}],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "anyState": [{"to": "ApplyDamage", "conditions": [{"parameter": "Hit", "mode": "If"}]}],
    "states": [
      {"name": "Idle", "length": 1, "loop": true,
       "transitions": [{"to": "Walk", "conditions": [{"parameter": "Move", "mode": "If"}]}]},
      {"name": "Walk", "clip": "Run", "length": 0.5, "loop": true,
       "events": [{"time": 0.25, "function": "Step"}]},
      {"name": "Attack", "clip": "Hit_Visitor", "length": 1.2, "speed": 2,
       "events": [{"time": 0.6, "function": "Strike"}, {"time": 1.2, "function": "End"}]},
      {"name": "ApplyDamage", "length": 0.4,
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Wave", "length": 1, "loop": true, "effects": [
        {"kind": "Hide", "child": "Sword", "time": 0.2}, {"kind": "Show", "child": "Sword", "time": 0.7},
        {"kind": "Path", "child": "Hand", "path": [{"time": 0, "position": [0, 0, 0]},
                                                  {"time": 1, "position": [2, 0, 0]}]}]}
    ]}]})";

// Parses the JSON afresh on each call, so a test that edits a clip does not affect the next one.
// EXPECT is used because ASSERT needs a function that returns void; after a failed parse the code
// still goes on with whatever the record holds.
std::shared_ptr<AnimatorController> UnitController() {
    AnimatorControllerRecord record;
    EXPECT_TRUE(engine::ReadJson(kUnit, record));
    return AnimatorController::FromRecord(record);
}

class Animation : public testing::Test {
protected:
    // The children must carry the names used by the "Wave" effects, which find their targets by
    // name. Setting the controller is enough to enter "Idle"; no frame has to run first.
    Animation() {
        GameObject& o = engine.CreateObject("unit");
        engine.CreateObject("Sword", &o);
        engine.CreateObject("Hand", &o);
        animator = &o.AddComponent<Animator>();
        animator->SetController(UnitController());
    }
    // Rounds to whole frames, so 0.1 s is 6 steps. Plain truncation could drop a frame when the
    // quotient lands just below a whole number.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
            engine.Step(kFrame);
    }
    // The log is held by reference and must outlive the subscription, so tests declare it first.
    // The name is copied, since the argument may be a temporary.
    engine::Subscription Count(const std::string& function, std::vector<std::string>& log) {
        return animator->OnEvent(
            function, [&log, function](const engine::AnimationEvent&) { log.push_back(function); });
    }

    Engine engine;
    // Not owned: the component belongs to the unit object inside the engine.
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(Animation, StartsInTheDefaultStateAndParametersTakeEffectAtOnce) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("Move", true);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");

    // A trigger is used up by the transition it fires; the hit reaction ends by its exit time.
    animator->SetTrigger("Hit");
    EXPECT_EQ(animator->CurrentStateName(), "ApplyDamage");
    // 30 frames outlast the 0.4 s reaction. Were the trigger still set, the any-state transition
    // would enter "ApplyDamage" again instead of letting "Walk" follow.
    Run(0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");  // back to idle, and "Move" is still set
}

TEST_F(Animation, ClipEventFiresOncePerLoop) {
    std::vector<std::string> log;
    auto sub = Count("Step", log);
    animator->Play("Walk");
    // "Step" sits at 0.25 s of a 0.5 s loop: 12 frames end before it, and the next 6 pass it.
    Run(0.2);
    EXPECT_TRUE(log.empty());
    Run(0.1);
    EXPECT_EQ(log.size(), 1u);
    Run(0.4);  // 0.7 s in: the second loop's step, at 0.75, is still ahead
    EXPECT_EQ(log.size(), 1u);
    Run(0.1);
    EXPECT_EQ(log.size(), 2u);
    // One long step crosses several loops: one call for each.
    animator->Advance(1.0f);
    // Going from 0.8 s to 1.8 s crosses the events at 1.25 s and 1.75 s, which takes the count
    // from two to four.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Animation, NonLoopingClipFiresItsEndEventOnceAndStops) {
    std::vector<std::string> log;
    auto strike = Count("Strike", log);
    auto end = Count("End", log);
    animator->Play("Attack");  // 1.2 s at speed 2
    // At speed 2 this covers 1.2 s of clip time, so both events are due by now. The long step
    // after it shows that a finished clip does not fire them again.
    animator->Advance(0.6f);
    animator->Advance(5.0f);
    EXPECT_THAT(log, ElementsAre("Strike", "End"));
    EXPECT_GE(animator->NormalizedTime(), 1);
}

TEST_F(Animation, CurrentStateLengthFollowsStateAndAnimatorSpeed) {
    // The expected length is the clip length divided by the size of state speed times animator
    // speed. "Attack" at -2 gives 1.2 / (2 * 2) = 0.3; the sign plays no part.
    struct Case {
        const char* state;
        float animatorSpeed;
        float length;
    } cases[] = {
        {"Idle", 1, 1},       {"Attack", 1, 0.6f}, {"Attack", 0.5f, 1.2f},
        {"Attack", -2, 0.3f}, {"Walk", 4, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " at " << c.animatorSpeed);
        animator->Play(c.state, 0, 0.0f);
        animator->SetSpeed(c.animatorSpeed);
        EXPECT_NEAR(animator->CurrentStateLength(0), c.length, 1e-5);
    }
    animator->SetSpeed(0);
    // With speed zero the state would never end, so its length is infinite.
    EXPECT_TRUE(std::isinf(animator->CurrentStateLength(0)));
}

TEST_F(Animation, SpeedZeroFreezesAndZeroUpdateAppliesOnlyState) {
    std::vector<std::string> log;
    auto sub = Count("Step", log);
    animator->Play("Walk");
    animator->SetSpeed(0);
    Run(2);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    animator->SetSpeed(1);
    // A zero step at normal speed still must not fire events or move on from "Walk".
    animator->Advance(0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
}

TEST_F(Animation, UnknownOrEmptyStateChangesNothingAndWarns) {
    animator->Play("Walk");
    animator->Advance(0.1f);
    const float time = animator->NormalizedTime();
    for (const char* name : {"", "Dance"}) {
        // A new capture for each name keeps the expected count at one warning per refused call.
        testsupport::LogCapture logs;
        EXPECT_FALSE(animator->Play(name));
        EXPECT_EQ(animator->CurrentStateName(), "Walk");
        EXPECT_EQ(animator->NormalizedTime(), time);
        EXPECT_EQ(logs.Count(engine::LogType::Warning), 1u);
    }
}

TEST_F(Animation, PlayingTheCurrentStateGoesOnUnlessATimeIsGiven) {
    animator->Play("Walk");
    animator->Advance(0.1f);
    animator->Play("Walk");
    // 0.1 s of a 0.5 s clip is 0.2 in normalized time, so the second Play did not rewind. An
    // explicit start time of 0 does, even for the current state.
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-5);
    animator->Play("Walk", 0, 0.0f);
    EXPECT_EQ(animator->NormalizedTime(), 0);
}

TEST_F(Animation, RebindReturnsToDefaultsAtOnce) {
    animator->SetFloat("Power", 3);
    animator->Play("Attack");
    // Resets parameters as well as the state, and no Advance is needed before reading either.
    animator->Rebind();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("Power"), 0);
}

TEST_F(Animation, OverrideControllerReplacesAClipByName) {
    // Wraps the controller already in use, so states, transitions and speeds stay as they were and
    // only clips can be swapped.
    auto over = std::make_shared<AnimatorOverrideController>(animator->Controller());
    animator->SetController(over);
    auto swing = std::make_shared<AnimationClip>("Swing", 3.0f, false);
    swing->AddEvent("Whoosh", 1.5f);
    EXPECT_TRUE(over->SetClip("Hit_Visitor", swing));
    animator->Play("Attack");
    EXPECT_NEAR(animator->CurrentStateLength(0), 1.5f, 1e-5);  // 3 s at state speed 2
    std::vector<std::string> log;
    auto sub = Count("Whoosh", log);
    // One second at state speed 2 is 2 s of clip time, past "Whoosh" at 1.5 s.
    animator->Advance(1);
    EXPECT_EQ(log.size(), 1u);

    // Edited while playing, it takes effect at once; an unknown clip name is refused.
    over->SetClip("Hit_Visitor", nullptr);
    // A null clip removes the override, and the length falls back to the original 1.2 s at speed
    // 2.
    EXPECT_NEAR(animator->CurrentStateLength(0), 0.6f, 1e-5);
    testsupport::LogCapture logs;
    EXPECT_FALSE(over->SetClip("Nope", swing));
    EXPECT_TRUE(logs.Contains("Nope"));
}

TEST_F(Animation, EventAddedAtRunTimeReachesEveryAnimatorOfTheController) {
    auto clip = animator->Controller()->FindClip("Run");
    ASSERT_TRUE(clip);
    // The clip is edited in place after the animator was bound, so the event must be found without
    // setting the controller again. The 0.2 s step passes it but stops short of "Step".
    clip->AddEvent("Dust", 0.1f);
    std::vector<std::string> log;
    auto sub = Count("Dust", log);
    animator->Play("Walk");
    animator->Advance(0.2f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(animator->Controller()->FindClip("Nope"));
}

TEST_F(Animation, UnhandledEventWarnsOnce) {
    testsupport::LogCapture logs;
    animator->Play("Walk");
    // Four loops cross "Step" four times with no subscriber, yet the warning comes only once.
    animator->Advance(2);
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(logs.Contains("'Step'"));
}

TEST_F(Animation, ClipEffectsShowHideAndMoveChildren) {
    GameObject& sword = animator->GetTransform().Find("Sword")->GetGameObject();
    engine::Transform& hand = *animator->GetTransform().Find("Hand");
    animator->Play("Wave");
    // At 0.5 s the sword has been hidden at 0.2 and not yet shown at 0.7, and the hand is halfway
    // from 0 to 2.
    animator->Advance(0.5f);
    EXPECT_FALSE(sword.ActiveSelf());
    EXPECT_NEAR(hand.LocalPosition().x, 1, 1e-5);
    animator->Advance(0.3f);
    EXPECT_TRUE(sword.ActiveSelf());
    // In the second loop, at 0.25 s, the hide at 0.2 has applied again and the hand is at a
    // quarter of its path.
    animator->Advance(0.45f);  // 1.25: the path starts over
    EXPECT_NEAR(hand.LocalPosition().x, 0.5f, 1e-4);
    EXPECT_FALSE(sword.ActiveSelf());
}

TEST_F(Animation, ParametersOfTheWrongNameOrKindWarn) {
    testsupport::LogCapture logs;
    // "Run" names a clip, not a parameter, and "Move" exists but is a Bool. Each call warns, and
    // the Float write leaves the Bool false.
    animator->SetBool("Run", true);
    animator->SetFloat("Move", 1);
    EXPECT_FALSE(animator->GetBool("Move"));
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 2u);
}

// Four faults give four warnings: an unknown default state, a transition to a missing state, a
// condition on a missing parameter and a second state named "A". The default falls back to index
// 0, and a transition with a bad condition is dropped whole rather than kept without it.
TEST(AnimatorControllerData, FaultyPartsAreLoggedAndLeftOut) {
    testsupport::LogCapture logs;
    AnimatorControllerRecord record;
    ASSERT_TRUE(engine::ReadJson(R"({"name": "Bad", "layers": [{"defaultState": "Gone", "states": [
        {"name": "A", "transitions": [{"to": "Z", "conditions": []}, {"to": "A",
          "conditions": [{"parameter": "Missing"}]}]},
        {"name": "A"}]}]})",
                                 record));
    auto c = AnimatorController::FromRecord(record);
    ASSERT_EQ(c->Layers().size(), 1u);
    EXPECT_EQ(c->Layers()[0].states.size(), 1u);
    EXPECT_TRUE(c->Layers()[0].states[0].transitions.empty());
    EXPECT_EQ(c->Layers()[0].defaultState, 0);
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 4u);
}

// ---- particles -------------------------------------------------------------------------------

TEST(Particles, PlaysOnCreationStopsAfterDurationAndLifetime) {
    Engine engine;
    GameObject& o = engine.CreateObject("fx");
    auto& p = o.AddComponent<ParticleSystem>();
    p.SetDuration(0.5f);
    p.SetStartLifetime(0.25f);
    p.SetStopAction(engine::ParticleStopAction::Destroy);
    int stops = 0;
    auto sub = p.Stopped().Subscribe([&](ParticleSystem&) { ++stops; });
    engine::Handle<GameObject> handle(o);
    EXPECT_TRUE(p.IsPlaying());

    // Emission ends at 0.5 s, but a particle born just before that lives until about 0.75 s. The
    // 12 further frames reach 0.8 s, when the stop is reported and the Destroy action empties the
    // handle.
    for (int i = 0; i < 36; ++i)
        engine.Step(kFrame);  // 0.6 s: done emitting, particles still alive
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsPlaying());
    for (int i = 0; i < 12; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(handle);
}

TEST(Particles, StopWithClearEndsAtOnceAndPlayRestarts) {
    Engine engine;
    auto& p = engine.CreateObject("fx").AddComponent<ParticleSystem>();
    p.SetLoop(true);
    p.SetStartLifetime(1);
    int stops = 0;
    auto sub = p.Stopped().Subscribe([&](ParticleSystem&) { ++stops; });
    for (int i = 0; i < 600; ++i)
        engine.Step(kFrame);
    EXPECT_TRUE(p.IsPlaying());
    // Without the clear flag only emission ends, so no stop is reported yet. The second call
    // removes the living particles and reports the stop within the call, without another frame.
    p.Stop();
    EXPECT_TRUE(p.IsPlaying());  // the last particles fade out
    p.Stop(true, true);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(stops, 1);
    p.Play();
    EXPECT_TRUE(p.IsEmitting());
    EXPECT_EQ(p.Time(), 0);
}
