/*
 * Checks ray casts, overlap queries, trigger callbacks and rigid body motion in an engine that is
 * stepped by hand. The fixture places spheres and boxes in its own Engine and asks the
 * PhysicsWorld belonging to that engine. For triggers, a TriggerLog on an object writes what it
 * hears into the fixture's log, so the number and order of callbacks can be compared after a step.
 * Objects are moved, switched or destroyed between steps, and the effect is looked for after the
 * next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

using engine::BoxCollider;
using engine::Collider;
using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::PhysicsWorld;
using engine::Ray;
using engine::SphereCollider;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The length of one physics step in seconds; 50 of them make the one second used in the body
// tests.
constexpr double kFixed = 0.02;

// Writes "Enter other", "Stay other", "Exit other" for each trigger callback it hears.
class TriggerLog : public engine::Component {
public:
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}

protected:
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

private:
    // The object that hears the callback comes first: "zone Enter unit" was raised on zone.
    void Note(const char* what, Collider& other) {
        log_.push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
    }
    std::vector<std::string>& log_;
};

class Physics : public testing::Test {
protected:
    SphereCollider& Sphere(const std::string& name, Vector3 at, float radius = 0.5f, bool trigger = false) {
        GameObject& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& c = o.AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetTrigger(trigger);
        return c;
    }
    BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
        GameObject& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& c = o.AddComponent<BoxCollider>();
        c.SetSize(size);
        c.SetTrigger(trigger);
        return c;
    }
    // Exactly one physics step.
    void FixedStep() { engine.Step(kFixed); }
    PhysicsWorld& World() { return PhysicsWorld::Of(engine); }

    // Declared before the engine and so destroyed after it, since TriggerLog components inside the
    // engine hold a reference to this vector.
    std::vector<std::string> log;
    Engine engine;
};

}  // namespace

TEST_F(Physics, RayHitsTheNearerColliderTriggersIncluded) {
    // Along z the ray meets the trigger sphere at 5 - 1 = 4 and the box at 10 - 1 = 9. The sphere
    // aside is nearer but spans x from 2.5 to 3.5, so the ray passes it.
    Box("far", {0, 0, 10}, {2, 2, 2});
    Sphere("trigger", {0, 0, 5}, 1, true);
    Sphere("aside", {3, 0, 2}, 0.5f);
    const Ray ray({0, 0, 0}, {0, 0, 1});

    auto hit = World().Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetGameObject().Name(), "trigger");
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    EXPECT_TRUE(engine::Approximately(hit->normal, {0, 0, -1}));

    // Shorter than the nearest: nothing; masked off: the next one.
    EXPECT_FALSE(World().Raycast(ray, 3.5f));
    engine.Find("trigger")->SetLayer(3);
    hit = World().Raycast(ray, 100, ~(1u << 3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetGameObject().Name(), "far");
    EXPECT_NEAR(hit->distance, 9, 1e-4);
}

TEST_F(Physics, RayAgainstATurnedBoxAndFromInside) {
    BoxCollider& box = Box("box", {0, 0, 5}, {1, 1, 4});
    box.GetTransform().SetEulerAngles({0, 90, 0});  // the long side now lies along x
    auto hit = World().Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    // Turned, the box is 1 deep along z, so its face lies at 5 - 0.5 = 4.5, and x = 1.8 is within
    // its half width of 2. Unturned, the face would be at 3 and the second ray would miss.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
    EXPECT_TRUE(World().Raycast(Ray({1.8f, 0, 0}, {0, 0, 1})));
    EXPECT_FALSE(World().Raycast(Ray({0, 0, 5}, {0, 0, 1})));  // starts inside
}

TEST_F(Physics, DisabledCollidersAreNotHit) {
    // The sphere lies straight on the ray, so only its being disabled can explain the miss.
    Sphere("s", {0, 0, 5}).SetEnabled(false);
    EXPECT_FALSE(World().Raycast(Ray({0, 0, 0}, {0, 0, 1})));
}

TEST_F(Physics, TriggerEntersOnceStaysAndExitsWhenApart) {
    // Radii of 1 and 0.5 overlap up to a distance of 1.5: at x = 5 the two are apart, at 1.2 they
    // overlap.
    SphereCollider& zone = Sphere("zone", {0, 0, 0}, 1, true);
    SphereCollider& unit = Sphere("unit", {5, 0, 0});
    zone.GetGameObject().AddComponent<TriggerLog>(log);
    unit.GetGameObject().AddComponent<TriggerLog>(log);
    FixedStep();
    EXPECT_THAT(log, IsEmpty());

    unit.GetTransform().SetPosition({1.2f, 0, 0});
    FixedStep();
    // One contact is reported on both objects, the trigger and the solid one, with zone's callback
    // first.
    EXPECT_THAT(log, ElementsAre("zone Enter unit", "unit Enter zone"));
    log.clear();
    FixedStep();
    FixedStep();
    // Two steps give two pairs of Stay and no second Enter.
    EXPECT_THAT(log, ElementsAre("zone Stay unit", "unit Stay zone", "zone Stay unit", "unit Stay zone"));
    log.clear();
    unit.GetTransform().SetPosition({5, 0, 0});
    FixedStep();
    EXPECT_THAT(log, ElementsAre("zone Exit unit", "unit Exit zone"));
}

TEST_F(Physics, DisablingOrDestroyingRaisesNoExitAndReenablingEntersAgain) {
    SphereCollider& zone = Sphere("zone", {0, 0, 0}, 1, true);
    SphereCollider& unit = Sphere("unit", {0.5f, 0, 0});
    zone.GetGameObject().AddComponent<TriggerLog>(log);
    FixedStep();
    EXPECT_THAT(log, ElementsAre("zone Enter unit"));
    log.clear();

    // Disabling forgets the contact without an Exit. Re-enabling while the two still overlap
    // therefore counts as a new contact and gives an Enter, not a Stay.
    unit.SetEnabled(false);
    FixedStep();
    EXPECT_THAT(log, IsEmpty());
    unit.SetEnabled(true);
    FixedStep();
    EXPECT_THAT(log, ElementsAre("zone Enter unit"));
    log.clear();

    unit.GetGameObject().Destroy();
    FixedStep();  // the destroy lands at the end of this frame
    // The unit lived until the end of the last frame, so that step may still have reported it;
    // only the step after it has to be silent.
    log.clear();
    FixedStep();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Physics, TwoSolidCollidersReportNothing) {
    // The spheres overlap, at 0.5 apart with radii of 0.5, but neither is a trigger.
    Sphere("a", {0, 0, 0}).GetGameObject().AddComponent<TriggerLog>(log);
    Sphere("b", {0.5f, 0, 0}).GetGameObject().AddComponent<TriggerLog>(log);
    FixedStep();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Physics, NoTriggerCallbackBeforeStart) {
    Sphere("zone", {0, 0, 0}, 1, true);
    // Created inside a trigger callback: the newcomer overlaps at once but has not started.
    struct Spawner : engine::Component {
        std::vector<std::string>* log = nullptr;
        bool spawned = false;
        void OnTriggerEnter(Collider&) override {
            // Limits the spawner to one newcomer, however often it enters a trigger.
            if (spawned)
                return;
            spawned = true;
            GameObject& late = GetEngine().CreateObject("late");
            late.AddComponent<SphereCollider>();
            late.AddComponent<TriggerLog>(*log);
        }
    };
    GameObject& first = engine.CreateObject("first");
    first.AddComponent<SphereCollider>();
    // The pointer is set before the first step, since the callback in that step passes it on to
    // the newcomer's TriggerLog.
    first.AddComponent<Spawner>().log = &log;
    FixedStep();
    EXPECT_THAT(log, IsEmpty());
    FixedStep();  // started by the start pass before this step; it is a new contact
    // An Enter and not a Stay shows that the first step did not already count the overlap. Only
    // "late" carries a TriggerLog, so zone's side leaves no line.
    EXPECT_THAT(log, ElementsAre("late Enter zone"));
}

TEST_F(Physics, BoxTriggerTurnedWithItsObject) {
    // The blade reaches 2 along x but only 0.1 along z, while the target begins at z = 1.5 - 0.2 =
    // 1.3. The quarter turn swings the long side onto z and through the target.
    BoxCollider& blade = Box("blade", {0, 0, 0}, {4, 0.2f, 0.2f}, true);
    SphereCollider& target = Sphere("target", {0, 0, 1.5f}, 0.2f);
    target.GetGameObject().AddComponent<TriggerLog>(log);
    FixedStep();
    EXPECT_THAT(log, IsEmpty());
    blade.GetTransform().SetEulerAngles({0, 90, 0});
    FixedStep();
    EXPECT_THAT(log, ElementsAre("target Enter blade"));
}

TEST_F(Physics, OverlapSphereKeepsCreationOrderMaskAndCap) {
    const int enemy = 8;
    engine.GetLayers().SetName(enemy, "Enemy");
    std::vector<SphereCollider*> made;
    for (int i = 0; i < 5; ++i) {
        std::string name = "e";
        name += std::to_string(i);
        // The positions run against the creation order, e0 at x = 1.2 down to e4 at 0, so a result
        // sorted by distance would come out reversed.
        made.push_back(&Sphere(name, {static_cast<float>(4 - i) * 0.3f, 0, 0}, 0.2f));
        made.back()->GetGameObject().SetLayer(enemy);
    }
    // Reasons to be left out of the masked queries: the friend is not put on the Enemy layer, the
    // far enemy is out of range and e1 is disabled.
    Sphere("friend", {0, 0, 0}, 0.2f);
    Sphere("enemyFarAway", {50, 0, 0}, 0.2f).GetGameObject().SetLayer(enemy);
    made[1]->SetEnabled(false);
    // Re-enabling a collider changes the order it joined in, not its creation order.
    made[0]->SetEnabled(false);
    made[0]->SetEnabled(true);

    const uint32_t mask = engine.GetLayers().GetMask({"Enemy"});
    auto names = [](const std::vector<Handle<Collider>>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits)
            out.push_back(h->GetGameObject().Name());
        return out;
    };
    // The cap keeps the first three by creation and not the nearest three: e4, right at the
    // centre, is the one cut off.
    EXPECT_THAT(names(World().OverlapSphere({0, 0, 0}, 2, mask, 3)), ElementsAre("e0", "e2", "e3"));
    EXPECT_THAT(names(World().OverlapSphere({0, 0, 0}, 2, mask, 10)), ElementsAre("e0", "e2", "e3", "e4"));
    // With a radius of 0.05 only colliders within 0.05 + 0.2 = 0.25 of the origin are touched, so
    // e3 at 0.3 is just outside.
    EXPECT_THAT(names(World().OverlapSphere({0, 0, 0}, 0.05f, PhysicsWorld::kAllLayers, 10)),
                ElementsAre("e4", "friend"));
    EXPECT_THAT(names(World().OverlapSphere({0, 0, 0}, 2, mask, 0)), IsEmpty());
}

TEST_F(Physics, VelocityChangeMovesTheBodyAndDragSlowsIt) {
    GameObject& o = engine.CreateObject("body");
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.AddForce({2, 0, 0}, engine::ForceMode::VelocityChange);
    // The change shows in the velocity at once, before a physics step has run.
    EXPECT_EQ(body.Velocity(), Vector3(2, 0, 0));
    for (int i = 0; i < 50; ++i)
        FixedStep();  // one second
    EXPECT_NEAR(o.GetTransform().Position().x, 2, 1e-3);

    body.SetDrag(5);
    for (int i = 0; i < 50; ++i)
        FixedStep();
    // For smooth drag the speed would fall to 2 * e^-5, about 0.0135, and the body would coast 2 /
    // 5 = 0.4 further, to about 2.4. The bounds leave room for the error of stepping in 0.02
    // second pieces.
    EXPECT_LT(body.Velocity().x, 0.02f);
    const float rest = o.GetTransform().Position().x;
    EXPECT_GT(rest, 2.2f);
    EXPECT_LT(rest, 2.5f);
}

TEST_F(Physics, BodiesStandStillAtTimeScaleZero) {
    GameObject& o = engine.CreateObject("body");
    // With a velocity of 1, physics time passing in the ten frames would show as movement along x.
    o.AddComponent<engine::Rigidbody>().SetVelocity({1, 0, 0});
    engine.GetTime().SetTimeScale(0);
    for (int i = 0; i < 10; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(o.GetTransform().Position(), Vector3::Zero());
}

TEST_F(Physics, BadForcesAndMassesAreRefused) {
    auto& body = engine.CreateObject("body").AddComponent<engine::Rigidbody>();
    // A refused value leaves the old state whole: the mass stays at 1, and the velocity stays
    // exactly zero, where a NaN once added would remain in every later sum.
    body.SetMass(0);
    body.AddForce({NAN, 0, 0}, engine::ForceMode::Impulse);
    EXPECT_EQ(body.Mass(), 1);
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
}
