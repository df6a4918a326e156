/*
 * Drives the unit animation facade on a real animator and reads back the state, parameters and
 * clip that result. The fixture puts both components on one object and links them through
 * SetAnimator; calls on the facade then take effect on the animator at once, without a frame in
 * between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "level/UnitTestSupport.h"
#include "support/LogCapture.h"

using game::UnitAnimator;

namespace {

class UnitAnimatorTest : public unittest::UnitFixture {
protected:
    UnitAnimatorTest() {
        engine::GameObject& o = engine.CreateObject("Unit");
        animator = &o.AddComponent<engine::Animator>();
        animator->SetController(Controller());
        facade = &o.AddComponent<UnitAnimator>();
        facade->SetAnimator(animator);
    }

    engine::Animator* animator = nullptr;
    UnitAnimator* facade = nullptr;
};

TEST_F(UnitAnimatorTest, PlaysTheNamedStatesAndAttacksFromTheDefaultPose) {
    struct Case {
        const char* name;
        std::function<void(UnitAnimator&)> call;
        const char* state;
        bool fromDefaultPose;
    };
    const Case cases[] = {
        {"attack 0", [](UnitAnimator& a) { a.Attack(0); }, "Attack", true},
        {"attack 2", [](UnitAnimator& a) { a.Attack(2); }, "Attack2", true},
        {"hit", [](UnitAnimator& a) { a.ApplyDamage(); }, "ApplyDamage", true},
        {"death", [](UnitAnimator& a) { a.Die(); }, "Die", false},
        {"gate destruction", [](UnitAnimator& a) { a.Destruction(3); }, "Gades_destruction3", false},
    };
    for (const Case& c : cases) {
        // Each case starts from a rebound animator with Move set to true as a marker. Attacks and
        // the hit clear it because they rebind first; Die and Destruction leave it true.
        animator->Rebind();
        facade->Walk(true);
        c.call(*facade);
        EXPECT_EQ(animator->CurrentStateName(), c.state) << c.name;
        // A rebind puts the parameters back to their defaults.
        EXPECT_EQ(animator->GetBool("Move"), !c.fromDefaultPose) << c.name;
    }
}

TEST_F(UnitAnimatorTest, SetsItsParametersAndReadsTheCurrentClipsLength) {
    facade->Walk(true);
    facade->Work(true);
    facade->Up(true);
    facade->RollingCart(true);
    for (const char* parameter : {"Move", "Work", "Up", "Rolling"})
        EXPECT_TRUE(animator->GetBool(parameter)) << parameter;
    facade->Walk(false);
    EXPECT_FALSE(animator->GetBool("Move"));

    facade->Attack(2);
    // The attack clip lasts 1.2 s, and the reported duration is divided by the animator's speed:
    // 1.2 / 2 = 0.6.
    EXPECT_FLOAT_EQ(facade->GetClipDuration(), 1.2f);
    animator->SetSpeed(2);
    EXPECT_FLOAT_EQ(facade->GetClipDuration(), 0.6f);
}

TEST_F(UnitAnimatorTest, ClipsAreSwappedAndTheAnimatorCanBeReplaced) {
    // The second argument names what is replaced, so Attack(0) is called as before but plays the
    // new clip.
    facade->ChangeClip(std::make_shared<engine::AnimationClip>("Attack_Axe", 0.3f, false), "Attack");
    facade->Attack(0);
    EXPECT_EQ(animator->CurrentClip()->Name(), "Attack_Axe");

    engine::GameObject& body = engine.CreateObject("Body");
    auto& other = body.AddComponent<engine::Animator>();
    other.SetController(Controller());
    facade->SetAnimator(&other);
    facade->Die();
    EXPECT_EQ(other.CurrentStateName(), "Die");
    EXPECT_NE(animator->CurrentStateName(), "Die");

    // Without an animator nothing happens.
    engine.Destroy(body);
    // The frame lets the destruction take effect, so the facade's animator is gone before the
    // calls that must stay silent and return 0.
    Frames(1);
    testsupport::LogCapture log;
    facade->Attack(1);
    facade->Walk(true);
    EXPECT_EQ(facade->GetClipDuration(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
