/*
 * Checks how a clip is swapped and how an event is added by clip name on an Animator whose
 * controller is shared with a second one. The fixture hands one parsed controller to both units,
 * so a test can change one and read the other to see whether the change leaked. SetClip is
 * followed from the shared controller to an override and then to a second swap inside it. AddEvent
 * is followed to its handler by stepping the engine.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/data/JsonRecord.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AnimatorExtensions.h"
#include "support/LogCapture.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorOverrideController;
using game::AnimatorExtensions;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Two units that share one controller, as the instances of one template do.
class AnimatorExtensionsTest : public testing::Test {
protected:
    AnimatorExtensionsTest() {
        engine::AnimatorControllerRecord record;
        // The state Hit plays the clip Hit_Visitor: Play takes the state name, while SetClip and
        // AddEvent take the clip name.
        EXPECT_TRUE(engine::ReadJson(R"({"name": "Visitor", "layers": [{"name": "Base", "states": [
            {"name": "Idle", "length": 1, "loop": true},
            {"name": "Hit", "clip": "Hit_Visitor", "length": 1.2}]}]})",
                                     record));
        shared = engine::AnimatorController::FromRecord(record);
        unit = &engine.CreateObject("Unit").AddComponent<Animator>();
        other = &engine.CreateObject("Other").AddComponent<Animator>();
        unit->SetController(shared);
        other->SetController(shared);
    }

    engine::Engine engine;
    std::shared_ptr<engine::AnimatorController> shared;
    Animator* unit = nullptr;
    Animator* other = nullptr;
};

TEST_F(AnimatorExtensionsTest, SetClipSwapsThroughOneOverrideOfTheUnitsOwn) {
    testsupport::LogCapture logs;
    // A null clip is refused with one error, and the unit stays on the shared controller.
    AnimatorExtensions::SetClip(*unit, nullptr, "Hit_Visitor");
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].condition, "Клип для Hit_Visitor равен null!");
    EXPECT_EQ(logs.Lines()[0].type, engine::LogType::Error);
    EXPECT_EQ(unit->Controller(), shared);

    // Over the shared controller: an override of this unit only.
    auto axe = std::make_shared<AnimationClip>("Hit_Axe", 0.5f, false);
    AnimatorExtensions::SetClip(*unit, axe, "Hit_Visitor");
    auto overrideInUse = std::dynamic_pointer_cast<AnimatorOverrideController>(unit->Controller());
    ASSERT_NE(overrideInUse, nullptr);
    unit->Play("Hit");
    other->Play("Hit");
    EXPECT_EQ(unit->CurrentClip(), axe);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetClipDuration(*unit, 0), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetClipDuration(*other, 0), 1.2f);

    // An override already in use is edited in place.
    auto sword = std::make_shared<AnimationClip>("Hit_Sword", 0.8f, false);
    AnimatorExtensions::SetClip(*unit, sword, "Hit_Visitor");
    // The same pointer shows that no second override was wrapped around the first. The key is
    // still the original Hit_Visitor, although Hit_Axe had already replaced that clip.
    EXPECT_EQ(unit->Controller(), overrideInUse);
    unit->Play("Hit");
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetClipDuration(*unit, 0), 0.8f);
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1u);
}

TEST_F(AnimatorExtensionsTest, AddEventByClipNameReachesTheClipWhenTheControllerHasIt) {
    testsupport::LogCapture logs;
    AnimatorExtensions::AddEvent(*unit, "Nowhere", "Strike", 0.2f);
    EXPECT_TRUE(logs.Lines().empty());

    AnimatorExtensions::AddEvent(*unit, "Hit_Visitor", "Strike", 0.6f);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].condition, "Hit_Visitor");
    int strikes = 0;
    auto subscription = unit->OnEvent("Strike", [&](const engine::AnimationEvent&) { ++strikes; });
    unit->Play("Hit");
    // 30 steps of 1/60 s reach 0.5 s, short of the event at 0.6 s. Ten more reach about 0.67 s,
    // past the event but inside the 1.2 s clip, so it fires once.
    for (int i = 0; i < 30; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(strikes, 0);
    for (int i = 0; i < 10; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(strikes, 1);
}

}  // namespace
