/*
 * Checks how transforms compose down a hierarchy, how reparenting and active state behave, and how
 * handles react to a freed object. The tests that need objects get them from an Engine of their
 * own, change them through references and read the result back at once. Just the handle test steps
 * a frame, because freeing waits for it.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

using engine::Approximately;
using engine::Engine;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

TEST(Transform, WorldValuesComposeDownTheHierarchy) {
    Engine e;
    GameObject& parent = e.CreateObject("parent");
    GameObject& child = e.CreateObject("child", &parent);
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({0, 0, 1});

    // The parent scales, then rotates, then offsets: (0, 0, 1) doubles to (0, 0, 2), the 90 degree
    // turn about y makes it (2, 0, 0), and adding 10 gives x = 12.
    EXPECT_TRUE(Approximately(child.GetTransform().Position(), {12, 0, 0}));
    EXPECT_TRUE(Approximately(child.GetTransform().LossyScale(), {2, 2, 2}));
    // Setting a world position undoes that chain: 4 above the parent, divided by the scale of 2,
    // is stored as local y = 2.
    child.GetTransform().SetPosition({10, 4, 0});
    EXPECT_TRUE(Approximately(child.GetTransform().LocalPosition(), {0, 2, 0}));
}

TEST(Transform, ReparentingKeepsTheWorldPoseWhenAsked) {
    Engine e;
    GameObject& a = e.CreateObject("a");
    GameObject& b = e.CreateObject("b");
    GameObject& item = e.CreateObject("item", &a);
    a.GetTransform().SetPosition({1, 0, 0});
    b.GetTransform().SetPosition({0, 5, 0});
    b.GetTransform().SetLocalEulerAngles({0, 0, 90});
    item.GetTransform().SetLocalPosition({1, 1, 1});

    // By default the world pose stays, (1, 0, 0) + (1, 1, 1), and the local values are recomputed
    // for b.
    item.SetParent(&b);
    EXPECT_TRUE(Approximately(item.GetTransform().Position(), {2, 1, 1}));
    EXPECT_EQ(item.Parent(), &b);
    EXPECT_EQ(a.ChildCount(), 0u);

    // With false the local position stays instead, and a's offset alone separates it from the
    // world position.
    item.SetParent(&a, false);
    EXPECT_TRUE(Approximately(item.GetTransform().Position(), item.GetTransform().LocalPosition() + Vector3{1, 0, 0}));
}

TEST(Transform, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 120}, {10, 20, 30}, {350, 270, 5}};
    for (const Vector3& c : cases) {
        const Vector3 back = Quaternion::Euler(c).EulerAngles();
        const Quaternion q1 = Quaternion::Euler(c), q2 = Quaternion::Euler(back);
        // Same rotation (the angles themselves may be another equal triple).
        const Vector3 probe{0.3f, -0.7f, 1.1f};
        EXPECT_TRUE(Approximately(q1 * probe, q2 * probe, 1e-3f)) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Transform, SiblingOrderFindAndCycles) {
    Engine e;
    GameObject& root = e.CreateObject("root");
    GameObject& a = e.CreateObject("a", &root);
    GameObject& b = e.CreateObject("b", &root);
    e.CreateObject("deep", &b);
    EXPECT_EQ(b.SiblingIndex(), 1);
    b.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(root.GetTransform().Find("b/deep")->GetGameObject().Name(), "deep");
    EXPECT_EQ(root.GetTransform().Find("b/none"), nullptr);

    root.SetParent(&b);  // a cycle: refused
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST(Transform, MovingUnderAnInactiveParentDeactivates) {
    Engine e;
    GameObject& hidden = e.CreateObject("hidden", nullptr, false);
    GameObject& o = e.CreateObject("o");
    EXPECT_TRUE(o.ActiveInHierarchy());
    // The object's own active flag is untouched, so it becomes active again once it leaves the
    // inactive parent.
    o.SetParent(&hidden);
    EXPECT_FALSE(o.ActiveInHierarchy());
    o.SetParent(nullptr);
    EXPECT_TRUE(o.ActiveInHierarchy());
    EXPECT_EQ(&o.GetScene(), &e.ActiveScene());
}

TEST(Handle, ReadsEmptyAfterTheObjectIsFreed) {
    Engine e;
    engine::Handle<GameObject> h(e.CreateObject("o"));
    engine::Handle<engine::Transform> t(h->GetTransform());
    EXPECT_TRUE(h && t);
    // Destroy only marks the object; the step after it frees the object and its transform.
    h->Destroy();
    e.Step(1.0 / 60);
    EXPECT_FALSE(h);
    EXPECT_FALSE(t);
    EXPECT_TRUE(h == nullptr);
    // A new object never inherits the old handle, even in the same slot.
    GameObject& fresh = e.CreateObject("fresh");
    EXPECT_FALSE(h);
    EXPECT_TRUE(engine::Handle<GameObject>(fresh));
}
