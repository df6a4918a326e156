/*
 * Drives small scene helpers through simulated frames: purchase hints that show an arrow while a
 * predicate holds, object links, delayed tween kills, drag rotation and paired moves. The hint
 * tests bind a fake arrow factory, or a real template instantiator, in a child context, then flip
 * a flag and run enough frames for the next periodic check. Handles are kept to objects that may
 * be destroyed, so a test can ask afterwards whether they are still alive. Frame counts matter
 * throughout: one frame is about 1/60 s, against a check interval of 0.15 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TickTestSupport.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "infrastructure/helpers/InfrastructureComponents.h"
#include "infrastructure/helpers/MoveToTargetPos.h"
#include "infrastructure/helpers/SetLinkWrapper.h"
#include "infrastructure/helpers/SwipeRotate.h"
#include "infrastructure/helpers/TweenExtensions.h"
#include "infrastructure/helpers/UIBuyInfo.h"
#include "infrastructure/shared/GameExtensions.h"
#include "support/TempFolder.h"

namespace {

using engine::Vector3;

// An arrow window that notes how it was set up and closed.
class FakeArrow : public engine::Component, public game::IUpgradeArrow {
public:
    engine::Component& Window() override { return *this; }
    void Init(Vector3 worldPosition, bool isWorld) override {
        initPosition = worldPosition;
        initWorld = isWorld;
    }
    void Close() override {
        // Set before the object is destroyed, so that a test still able to reach the arrow can
        // tell a proper Close from a plain Destroy.
        closed = true;
        GetGameObject().Destroy();
    }
    Vector3 initPosition;
    bool initWorld = false;
    bool closed = false;
};

// The workshop service's side of the hint: makes arrows, and refuses the layer overload while told.
struct FakeArrowFactory : game::IUpgradeArrowFactory {
    explicit FakeArrowFactory(engine::Engine& e) : engine(e) {}
    game::IUpgradeArrow* CreateUpgradeArrow(game::UIContainerId layer) override {
        // Noted even when the request is refused, which lets a test tell a hint that asked in vain
        // from one that never asked.
        layers.push_back(layer);
        return refuseLayer ? nullptr : &Make(nullptr);
    }
    // This overload ignores refuseLayer; only arrows placed by layer can be refused.
    game::IUpgradeArrow* CreateUpgradeArrow(engine::Transform& parent) override { return &Make(&parent); }

    FakeArrow& Make(engine::Transform* parent) {
        engine::GameObject& o = engine.CreateObject<engine::RectTransform>(
            "UpgradeArrowWidget", parent ? &parent->GetGameObject() : nullptr);
        // A deliberate offset: an arrow later found at (0, 0) must have been moved there by the
        // hint.
        static_cast<engine::RectTransform&>(o.GetTransform()).SetAnchoredPosition({7, 7});
        FakeArrow& a = o.AddComponent<FakeArrow>();
        made.emplace_back(&a);
        madeAt.push_back(engine.GetTime().GameTime());
        return a;
    }

    engine::Engine& engine;
    bool refuseLayer = false;
    std::vector<game::UIContainerId> layers;
    // Entries are never removed, so the size counts every arrow created, while each handle tells
    // whether its arrow still exists.
    std::vector<engine::Handle<FakeArrow>> made;
    std::vector<double> madeAt;
};

class BuyInfoTest : public ticktest::LevelFixture {
protected:
    BuyInfoTest() {
        // Bound in a child context: the level one has started already.
        hints.Bind<FakeArrowFactory>().FromInstance(arrows);
        // The same instance is bound under the interface as well, so what the hint asks for is the
        // very object the test inspects.
        hints.Bind<game::IUpgradeArrowFactory>().FromInstance(arrows);
        hints.Start();
    }

    game::BuyInfo& MakeHint(bool world) {
        game::BuyInfo* made = nullptr;
        // The callback must have run by the time Instantiate returns, since it sets the pointer
        // used for Init below. The public fields are filled in there too, ahead of Init.
        hints.Instantiate("Workshop", [&](engine::GameObject& o) {
            engine::GameObject& point = o.GetEngine().CreateObject<engine::RectTransform>("ArrowPoint", &o);
            point.GetTransform().SetPosition({3, 1, -2});
            made = &o.AddComponent<game::BuyInfo>();
            made->ArrowWidgetPoint = engine::Handle<engine::Transform>(point.GetTransform());
            made->IsWorldPos = world;
            made->ContainerId = game::UIContainerId::High;
        });
        // The predicate reads the fixture's flag at each call, so a test changes the answer by
        // assigning canAfford, with no second Init.
        made->Init([this] { return canAfford; });
        return *made;
    }
    // Null both when no arrow was made and when the latest one has been destroyed.
    FakeArrow* Shown() const { return arrows.made.empty() ? nullptr : arrows.made.back().Get(); }

    bool canAfford = true;
    FakeArrowFactory arrows{engine};
    engine::Context& hints = container.CreateContext("Hints", &level);
};

TEST_F(BuyInfoTest, AnAffordableHintShowsOneArrowAfterOneIntervalOfGameTime) {
    MakeHint(false);
    // A full second holds about six checks, so a count of one also shows that later checks do not
    // stack further arrows.
    Frames(60);
    ASSERT_EQ(arrows.made.size(), 1u);
    // The first check comes 0.15 s after Init, give or take a frame.
    EXPECT_GE(arrows.madeAt[0], 0.15 - 1e-6);
    EXPECT_LE(arrows.madeAt[0], 0.15 + 2.0 / 60 + 1e-6);
    FakeArrow* arrow = Shown();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetGameObject().Parent()->Name(), "ArrowPoint");
    EXPECT_EQ(static_cast<engine::RectTransform&>(arrow->GetTransform()).AnchoredPosition(),
              engine::Vector2(0, 0));
    EXPECT_FALSE(arrow->initWorld);
}

TEST_F(BuyInfoTest, TheArrowGoesWhenThePredicateFailsAndComesBackWhenItHoldsAgain) {
    game::BuyInfo& hint = MakeHint(false);
    // Twenty frames are about 0.33 s, long enough for at least one check wherever the interval
    // stands.
    Frames(20);
    ASSERT_TRUE(hint.HasArrow());
    canAfford = false;
    Frames(20);
    EXPECT_FALSE(hint.HasArrow());
    EXPECT_TRUE(arrows.made.front().Alive() == false);
    canAfford = true;
    Frames(20);
    EXPECT_TRUE(hint.HasArrow());
    EXPECT_EQ(arrows.made.size(), 2u);
}

TEST_F(BuyInfoTest, NothingChangesWhileTheTimeScaleIsZero) {
    game::BuyInfo& hint = MakeHint(false);
    // Frames still pass, but game time stands still, and the hint's interval is counted in game
    // time.
    engine.GetTime().SetTimeScale(0);
    Frames(120);
    EXPECT_FALSE(hint.HasArrow());
    engine.GetTime().SetTimeScale(1);
    Frames(20);
    ASSERT_TRUE(hint.HasArrow());
    engine.GetTime().SetTimeScale(0);
    // The predicate now fails, yet the arrow stays because no check comes due while time is
    // stopped.
    canAfford = false;
    Frames(120);
    EXPECT_TRUE(hint.HasArrow());
}

TEST_F(BuyInfoTest, AWorldArrowFollowsItsPointAndWaitsWhileTheLayerRefusesIt) {
    game::BuyInfo& hint = MakeHint(true);
    arrows.refuseLayer = true;
    Frames(20);
    EXPECT_FALSE(hint.HasArrow());
    // Shows that the hint did ask and was turned down; once the layer accepts, it must succeed by
    // itself, without a new Init.
    EXPECT_FALSE(arrows.layers.empty());
    arrows.refuseLayer = false;
    Frames(20);
    ASSERT_TRUE(hint.HasArrow());
    EXPECT_EQ(arrows.layers.back(), game::UIContainerId::High);
    EXPECT_TRUE(Shown()->initWorld);
    EXPECT_EQ(Shown()->initPosition, Vector3(3, 1, -2));
}

TEST_F(BuyInfoTest, AnArrowClosedByOthersIsReplacedAtTheNextCheck) {
    game::BuyInfo& hint = MakeHint(false);
    Frames(20);
    // Destroyed behind the hint's back, without Close, so the hint has to notice that its arrow is
    // gone.
    Shown()->GetGameObject().Destroy();
    Frames(20);
    EXPECT_TRUE(hint.HasArrow());
    EXPECT_EQ(arrows.made.size(), 2u);
}

TEST_F(BuyInfoTest, ASwitchedOffHintStopsAskingAndKeepsItsArrowUntilClosed) {
    game::BuyInfo& hint = MakeHint(false);
    Frames(20);
    hint.SetEnabled(false);
    canAfford = false;
    Frames(20);
    EXPECT_TRUE(hint.HasArrow());
    hint.Close();
    // Close may already have taken the object away, in which case the handle gives null; otherwise
    // the flag must be set.
    EXPECT_TRUE(Shown() == nullptr || Shown()->closed);
    EXPECT_FALSE(hint.HasArrow());
}

class UIBuyInfoTest : public ticktest::LevelFixture {
protected:
    UIBuyInfoTest() {
        // The template's size of 90 by 90 differs from the 40 by 40 expected later, which shows
        // that the hint sets the size itself.
        dir.Write("Templates/Arrow.template.json", R"({"name": "Arrow", "rect": {"sizeDelta": [90, 90]}})");
        hints.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
        hints.Start();
    }

    // Declaration order matters here: the store is built from the folder and the registry, and the
    // instantiator from the store.
    testsupport::TempFolder dir;
    engine::ContentRegistry registry;
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Context& hints = container.CreateContext("Hints", &level);
};

TEST_F(UIBuyInfoTest, ShowsItsTemplateUnderThePointAndDestroysItOnClose) {
    game::UIBuyInfo* hint = nullptr;
    hints.Instantiate("LeagueButton", [&](engine::GameObject& o) {
        engine::GameObject& point = o.GetEngine().CreateObject<engine::RectTransform>("Point", &o);
        hint = &o.AddComponent<game::UIBuyInfo>();
        hint->ArrowWidgetPoint = engine::Handle<engine::Transform>(point.GetTransform());
        hint->ArrowTemplate = store.FindTemplate("Templates/Arrow");
    });
    bool canAfford = true;
    hint->Init([&] { return canAfford; });
    // Eight frames are about 0.133 s, just short of the interval; three more make about 0.183 s,
    // just past it.
    Frames(8);
    EXPECT_EQ(hint->ArrowObject(), nullptr);
    Frames(3);
    engine::GameObject* arrow = hint->ArrowObject();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Parent()->Name(), "Point");
    auto& rect = static_cast<engine::RectTransform&>(arrow->GetTransform());
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(40, 40));
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(0, 0));
    Frames(30);
    // The same pointer after several more checks means the arrow is kept, not rebuilt each time.
    EXPECT_EQ(hint->ArrowObject(), arrow);
    canAfford = false;
    Frames(12);
    EXPECT_EQ(hint->ArrowObject(), nullptr);
    // Searching by name shows that the object has left the scene, and that the hint has not merely
    // forgotten it.
    EXPECT_EQ(engine.Find("Arrow"), nullptr);
}

class LinkTest : public ticktest::LevelFixture {};

TEST_F(LinkTest, TheLinkedObjectGoesWithItsLinkObject) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& carrier, game::SetLinkWrapper&)> end;
    };
    const Case cases[] = {
        {"carrier destroyed", [](engine::GameObject& c, game::SetLinkWrapper&) { c.Destroy(); }},
        {"carrier switched off", [](engine::GameObject& c, game::SetLinkWrapper&) { c.SetActive(false); }},
        {"wrapper switched off", [](engine::GameObject&, game::SetLinkWrapper& w) { w.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh pair, since the previous one has been destroyed or switched off.
        engine::GameObject& widget = engine.CreateObject("Widget");
        engine::GameObject& carrier = engine.CreateObject("Carrier");
        game::SetLinkWrapper& wrapper = game::GameExtensions::SetLink(widget, carrier);
        const engine::Handle<engine::GameObject> linked(widget);
        // A frame with nothing ended first, to show that linking alone does not destroy the
        // widget.
        Frames(1);
        ASSERT_TRUE(linked.Alive()) << c.name;
        c.end(carrier, wrapper);
        Frames(1);
        EXPECT_FALSE(linked.Alive()) << c.name;
    }
}

class KillDelayedTest : public ticktest::LevelFixture {
protected:
    engine::Transform& Mover() { return engine.CreateObject("Mover").GetTransform(); }
};

TEST_F(KillDelayedTest, KillsAtTheNextTweenUpdateWithoutCompleting) {
    engine::Transform& t = Mover();
    bool completed = false;
    engine::Tween tween = engine::TweenMove(t, {10, 0, 0}, 1).OnComplete([&] { completed = true; });
    game::TweenExtensions::KillDelayed(tween);
    // The kill is only pending at this point; the tween stays active until the next tween update.
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    // Completing would have put the object at x = 10, so a smaller value confirms that it stopped
    // short.
    EXPECT_LT(t.Position().x, 10);
}

TEST_F(KillDelayedTest, ByTransformItKillsOnlyThatTargetsPlayingTweens) {
    engine::Transform& a = Mover();
    engine::Transform& b = Mover();
    engine::Tween move = engine::TweenMove(a, {10, 0, 0}, 1);
    engine::Tween scale = engine::TweenScale(a, 2.0f, 1);
    engine::Tween other = engine::TweenMove(b, {10, 0, 0}, 1);
    game::TweenExtensions::KillDelayed(&a);
    // A null transform is accepted and has no effect; the cast gives the null its type, so that
    // the transform overload is chosen.
    game::TweenExtensions::KillDelayed(static_cast<engine::Transform*>(nullptr));
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(KillDelayedTest, ATweenThatEndedMeanwhileLeavesItsSuccessorAlone) {
    engine::Transform& t = Mover();
    engine::Tween first = engine::TweenMove(t, {10, 0, 0}, 1);
    game::TweenExtensions::KillDelayed(first);
    // Ends the first tween while its kill is still pending, so by the next update that request
    // refers to a tween that is gone.
    first.Complete();
    // Likely in the slot the first one left.
    engine::Tween second = engine::TweenMove(t, {0, 0, 0}, 1);
    Frames(1);
    EXPECT_TRUE(second.IsActive());
}

class SceneHelpers : public ticktest::LevelFixture {};

TEST_F(SceneHelpers, SwipeRotateTurnsItsTargetAboutTheWorldUpAxis) {
    engine::GameObject& model = engine.CreateObject("Model");
    model.GetTransform().SetRotation(engine::Quaternion::Euler(30, 0, 0));
    auto& swipe = engine.CreateObject("Preview").AddComponent<game::SwipeRotate>();
    swipe.Target = engine::Handle<engine::Transform>(model.GetTransform());
    engine::PointerEventData drag;
    drag.delta = {100, 40};
    swipe.OnDrag(drag);
    // Two drags of 100 across add up to 200 and give the -20 degrees expected below, so one unit
    // turns the target by -0.1 degree. The vertical 40 has no effect.
    swipe.OnDrag(drag);
    const engine::Quaternion expected =
        engine::Quaternion::AngleAxis(-20, Vector3::Up()) * engine::Quaternion::Euler(30, 0, 0);
    const Vector3 f = model.GetTransform().Forward(), g = expected * Vector3::Forward();
    EXPECT_NEAR(f.x, g.x, 1e-4);
    EXPECT_NEAR(f.y, g.y, 1e-4);
    EXPECT_NEAR(f.z, g.z, 1e-4);
}

TEST_F(SceneHelpers, MoveToTargetPosPairsByIndex) {
    auto& mover = engine.CreateObject("Mover").AddComponent<game::MoveToTargetPos>();
    std::vector<engine::GameObject*> targets, moved;
    for (int i = 0; i < 3; ++i) {
        targets.push_back(&engine.CreateObject("Target"));
        targets.back()->GetTransform().SetPosition({static_cast<float>(i), 1, 0});
        moved.push_back(&engine.CreateObject("Moved"));
        mover.Targets.emplace_back(targets.back()->GetTransform());
    }
    // One target has no movement object.
    mover.MovementObjects = {engine::Handle<engine::Transform>(moved[0]->GetTransform()),
                             engine::Handle<engine::Transform>(moved[1]->GetTransform())};
    // Pairs 0 and 1 move to x = 0 and x = 1; the third target has no partner and is passed over,
    // so moved[2] stays at the origin.
    mover.Move();
    EXPECT_EQ(moved[0]->GetTransform().Position(), Vector3(0, 1, 0));
    EXPECT_EQ(moved[1]->GetTransform().Position(), Vector3(1, 1, 0));
    EXPECT_EQ(moved[2]->GetTransform().Position(), Vector3(0, 0, 0));
}

}  // namespace
