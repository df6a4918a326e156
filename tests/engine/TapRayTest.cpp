/*
 * Casts a ray from a screen point through a camera, after one engine step, and checks which sphere
 * it meets.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"

// A tap at the middle of the screen goes from the camera into the world and hits the nearer
// collider, a trigger included.
TEST(TapRay, HitsTheNearestColliderUnderTheTap) {
    engine::Engine e;
    engine::GameObject& camObject = e.CreateObject("camera");
    camObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = camObject.AddComponent<engine::Camera>();

    auto sphere = [&](const char* name, float z, bool trigger) -> engine::SphereCollider& {
        engine::GameObject& o = e.CreateObject(name);
        o.GetTransform().SetPosition({0, 0, z});
        auto& c = o.AddComponent<engine::SphereCollider>();
        c.SetRadius(0.5f);
        c.SetTrigger(trigger);
        return c;
    };
    // The far sphere is made first and is solid, the near one second and a trigger, so neither
    // creation order nor skipping triggers could give the right answer. Their front faces lie 9.5
    // and 14.5 units from the camera.
    sphere("far", 5, false);
    engine::SphereCollider& near = sphere("near", 0, true);
    e.Step(1.0 / 60);

    const engine::Vector2 middle{e.GetScreen().Width() / 2.0f, e.GetScreen().Height() / 2.0f};
    auto hit = engine::PhysicsWorld::Of(e).RaycastFromScreen(camera, middle);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), &near);
    // A point near the corner sends the ray past both spheres, whose radius is 0.5.
    EXPECT_FALSE(engine::PhysicsWorld::Of(e).RaycastFromScreen(camera, {1, 1}).has_value());
}
