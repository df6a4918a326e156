/*
 * Checks that engine components can be built by type name from JSON fields, the way resource data
 * describes them. Make adds the component through the registry, lets a FieldReader feed it the
 * parsed JSON and then activates its object. References to other objects are looked up below the
 * fixture's root by TreeRefs. Problems found while reading are collected in one issue list, which
 * the tests expect to be empty or to hold exactly the mistakes they planted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/world/WorldVisual.h"

using engine::Component;
using engine::ComponentRegistry;
using engine::Engine;
using engine::FieldReader;
using engine::GameObject;
using engine::Json;

namespace {

// Resolves object paths relative to one root. Sprites and templates are never found, so fields
// that refer to them cannot be tested with it.
class TreeRefs : public engine::ReferenceResolver {
public:
    explicit TreeRefs(GameObject& root) : root_(root) {}
    GameObject* FindObject(std::string_view path) override {
        // An empty path means the root itself; a path that leads nowhere gives null.
        if (path.empty())
            return &root_;
        engine::Transform* t = root_.GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }
    const engine::Sprite* FindSprite(std::string_view) override { return nullptr; }
    const engine::Template* FindTemplate(std::string_view) override { return nullptr; }

private:
    GameObject& root_;
};

class WorldComponents : public testing::Test {
protected:
    WorldComponents() {
        engine::RegisterEngineComponents(registry);
        // Has to exist before Make runs, because the NavAgent case refers to "Ground" by path. Its
        // graph is left without nodes, which that case relies on too.
        engine.CreateObject("Ground", &root).AddComponent<engine::WalkGraph>();
    }
    // Adds the component to a fresh inactive object, reads its fields, then activates it.
    Component& Make(const std::string& type, const std::string& fields) {
        // Starting inactive matters for components that act on waking: the AudioSource case
        // expects its clip to be playing as soon as Make returns, so the clip must be read before
        // the activation.
        GameObject& o = engine.CreateObject(type, &root, false);
        Component* c = registry.Add(o, type);
        EXPECT_NE(c, nullptr) << type;
        const Json j = Json::parse(fields);
        TreeRefs refs(root);
        FieldReader reader(j, refs, issues, "test.json", type);
        registry.Read(*c, type, reader);
        // Turns keys that the component never asked for into issues, so a misspelt field name does
        // not go unnoticed.
        reader.ReportUnread();
        o.SetActive(true);
        return *c;
    }

    // Shares its name with the namespace. That works because a name in front of :: is looked up
    // only among namespaces and types, so engine::WalkGraph still means the namespace.
    Engine engine;
    // Initialized from the engine above, so the two must keep this order.
    GameObject& root = engine.CreateObject("root");
    ComponentRegistry registry;
    engine::ResourceIssues issues;
};

}  // namespace

// Each case names a type, its JSON and a check on the finished component. The TrailRenderer check
// is empty, so that case relies on the issue list alone to show that its fields were accepted.
TEST_F(WorldComponents, EveryComponentReadsItsFields) {
    struct Case {
        std::string type, fields;
        std::function<void(Component&)> check;
    } cases[] = {
        {"SphereCollider", R"({"isTrigger": true, "center": [0, 1, 0], "radius": 2, "enabled": false})",
         [](Component& c) {
             // A cast to a reference throws if the registry built another type, which fails the
             // test instead of going on with a null pointer.
             auto& s = dynamic_cast<engine::SphereCollider&>(c);
             EXPECT_TRUE(s.IsTrigger());
             EXPECT_EQ(s.Radius(), 2);
             EXPECT_EQ(s.Center(), engine::Vector3(0, 1, 0));
             EXPECT_FALSE(s.Enabled());
         }},
        {"BoxCollider", R"({"size": [1, 2, 3]})",
         [](Component& c) {
             EXPECT_EQ(dynamic_cast<engine::BoxCollider&>(c).Size(), engine::Vector3(1, 2, 3));
         }},
        {"Rigidbody", R"({"drag": 2, "mass": 3, "isKinematic": true})",
         [](Component& c) {
             auto& b = dynamic_cast<engine::Rigidbody&>(c);
             EXPECT_EQ(b.Drag(), 2);
             EXPECT_EQ(b.Mass(), 3);
             EXPECT_TRUE(b.IsKinematic());
         }},
        {"NavAgent", R"({"speed": 5, "stoppingDistance": 0.5, "graph": {"object": "Ground"}})",
         [](Component& c) {
             auto& a = dynamic_cast<engine::NavAgent&>(c);
             EXPECT_EQ(a.Speed(), 5);
             EXPECT_EQ(a.StoppingDistance(), 0.5f);
             EXPECT_FALSE(a.SetDestination({3, 0, 3}));  // the empty graph has no ground
         }},
        {"WalkGraph", R"({"nodes": [[0, 0], [4, 0, 0]], "edges": [[0, 1]], "reach": 0.25})",
         [](Component& c) {
             auto& g = dynamic_cast<engine::WalkGraph&>(c);
             // One node is written with two numbers and the other with three, and both forms must
             // be accepted.
             EXPECT_EQ(g.Nodes().size(), 2u);
             EXPECT_EQ(g.Edges().size(), 1u);
             EXPECT_EQ(g.Reach(), 0.25f);
         }},
        {"Animator",
         R"({"speed": 2, "controller": {"layers": [{"states": [{"name": "Idle", "length": 2}]}]}})",
         [](Component& c) {
             auto& a = dynamic_cast<engine::Animator&>(c);
             EXPECT_EQ(a.CurrentStateName(), "Idle");
             // The state lasts 2 seconds and the animator runs at speed 2, so the reported length
             // is 2 / 2 = 1.
             EXPECT_EQ(a.CurrentStateLength(0), 1);
         }},
        {"ParticleSystem", R"({"duration": 1, "loop": true, "playOnAwake": false, "stopAction": "Destroy"})",
         [](Component& c) {
             auto& p = dynamic_cast<engine::ParticleSystem&>(c);
             // Without playOnAwake set to false this could not tell a system that was told to wait
             // from one that ignored the field.
             EXPECT_FALSE(p.IsPlaying());
             EXPECT_TRUE(p.Loop());
             EXPECT_EQ(p.StopAction(), engine::ParticleStopAction::Destroy);
         }},
        {"TrailRenderer", R"({"time": 0.3, "emitting": false})", [](Component&) {}},
        {"AudioSource", R"({"clip": {"name": "Tap", "length": 0.2}, "loop": true, "spatialBlend": 1})",
         [](Component& c) {
             auto& s = dynamic_cast<engine::AudioSource&>(c);
             EXPECT_TRUE(s.IsPlaying());  // plays on awake
             EXPECT_EQ(s.Clip()->Length(), 0.2f);
             EXPECT_EQ(s.SpatialBlend(), 1);
         }},
        {"WorldVisual",
         R"({"shape": "Capsule", "size": [0.5, 2, 0.5], "color": "#FF0000", "label": "Cashier"})",
         [](Component& c) {
             auto& v = dynamic_cast<engine::WorldVisual&>(c);
             EXPECT_EQ(v.Shape(), engine::WorldShapeKind::Capsule);
             // The six digits give no alpha, which must then come out as 1.
             EXPECT_EQ(v.GetColor(), engine::Color(1, 0, 0, 1));
             EXPECT_EQ(v.Label(), "Cashier");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        c.check(Make(c.type, c.fields));
    }
    // The list gathers issues from all the cases above, so one unread or rejected field in any of
    // them fails the test here, with its description.
    for (const auto& issue : issues.All())
        ADD_FAILURE() << issue.Describe();
}

TEST_F(WorldComponents, WrongFieldsAreReportedAndKeepTheirDefaults) {
    // Plants two different mistakes: a value of the wrong type for a known field and a key the
    // collider does not have.
    auto& s =
        dynamic_cast<engine::SphereCollider&>(Make("SphereCollider", R"({"radius": "big", "colour": 1})"));
    EXPECT_EQ(s.Radius(), 0.5f);
    // The wrong type is found while the fields are read and the unknown key only by ReportUnread
    // afterwards, so the radius comes first.
    ASSERT_EQ(issues.Size(), 2u);
    EXPECT_NE(issues.All()[0].path.find("radius"), std::string::npos);
}

TEST_F(WorldComponents, InstancesOfOneControllerShareIt) {
    const std::string fields = R"({"controller": {"layers": [{"states": [{"name": "Run"}]}]}})";
    auto& a = dynamic_cast<engine::Animator&>(Make("Animator", fields));
    auto& b = dynamic_cast<engine::Animator&>(Make("Animator", fields));
    // The two components were read from separately parsed JSON, so the sharing has to come from
    // equal content and not from a common Json object.
    EXPECT_EQ(a.Controller(), b.Controller());
}
