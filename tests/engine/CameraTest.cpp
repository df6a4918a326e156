/*
 * Checks how cameras convert between world, screen and viewport points, and which camera an engine
 * treats as active. Screen points keep the depth along the view direction in z, which is what lets
 * them be turned back into world points. Each test has its own engine, whose screen starts as 1080
 * x 1920.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/runtime/Engine.h"

using engine::Approximately;
using engine::Camera;
using engine::Engine;
using engine::Vector3;

namespace {

class CameraTest : public testing::Test {
protected:
    Camera& Make(const char* name, Vector3 position, Vector3 euler) {
        engine::GameObject& o = e.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles(euler);
        return o.AddComponent<Camera>();
    }
    Engine e;
};

TEST_F(CameraTest, OrthographicWorldToScreenAndBack) {
    Camera& c = Make("level", {0, 0, -10}, {0, 0, 0});
    c.SetOrthographicSize(5);
    // Portrait 1080 x 1920: the view is 10 high and 5.625 wide.
    struct Case {
        Vector3 world, screen;
    };
    // Half the height is 5, and half the width is 5 * 1080 / 1920 = 2.8125, so the last two cases
    // land on opposite corners. Depth is measured from the camera at z = -10 and does not shift x
    // or y.
    const Case cases[] = {
        {{0, 0, 0}, {540, 960, 10}},
        {{2.8125f, 5, 0}, {1080, 1920, 10}},
        {{-2.8125f, -5, 5}, {0, 0, 15}},
    };
    for (const Case& k : cases) {
        EXPECT_TRUE(Approximately(c.WorldToScreenPoint(k.world), k.screen, 1e-2f));
        EXPECT_TRUE(Approximately(c.ScreenToWorldPoint(k.screen), k.world, 1e-4f));
    }
    EXPECT_TRUE(Approximately(c.ScreenToViewportPoint({270, 1440, 3}), {0.25f, 0.75f, 3}));

    const engine::Ray ray = c.ScreenPointToRay(engine::Vector2{1080, 960});
    // Orthographic rays start on the near plane at the pixel's own place and all run parallel to
    // the view.
    EXPECT_TRUE(Approximately(ray.origin, {2.8125f, 0, -10 + c.NearClip()}));
    EXPECT_TRUE(Approximately(ray.direction, {0, 0, 1}));

    e.GetScreen().SetSize(1920, 1080);  // landscape: wider view, same height
    // Half the width is now about 8.89, so x = 5 lands at 960 + 540 = 1500, and y = 5 is still the
    // top edge.
    EXPECT_TRUE(Approximately(c.WorldToScreenPoint({5, 5, 0}),
                              {960 + 960 * 5 / (5 * 1920.0f / 1080), 1080, 10}, 1e-2f));
}

TEST_F(CameraTest, TiltedPerspectiveRoundTripAndRay) {
    Camera& c = Make("arena", {0, 10, -10}, {45, 0, 0});  // looking down at the ground
    c.SetOrthographic(false);
    c.SetFieldOfView(60);
    const Vector3 points[] = {{0, 0, 0}, {3, 0, 2}, {-1, 2, 5}};
    for (const Vector3& p : points) {
        const Vector3 s = c.WorldToScreenPoint(p);
        EXPECT_TRUE(Approximately(c.ScreenToWorldPoint(s), p, 1e-3f));
        const engine::Ray ray = c.ScreenPointToRay(engine::Vector2{s.x, s.y});
        // The ray passes through the point.
        const Vector3 toPoint = p - ray.origin;
        // Removes the part of the offset that lies along the ray; what is left is the distance
        // from the ray. This needs a direction of length one. The sign check after it rules out a
        // point behind the origin.
        const Vector3 along = ray.direction * Vector3::Dot(toPoint, ray.direction);
        EXPECT_LT((toPoint - along).Magnitude(), 1e-3f);
        EXPECT_GT(Vector3::Dot(toPoint, ray.direction), 0);
    }
    // The view centre looks at the ground 10 * sqrt(2) away.
    EXPECT_TRUE(Approximately(c.WorldToScreenPoint({0, 0, 0}), {540, 960, 14.142136f}, 1e-2f));
}

TEST_F(CameraTest, TheActiveCameraIsChosenOrTheFirstEnabled) {
    Camera& level = Make("level", {}, {});
    Camera& arena = Make("arena", {}, {});
    EXPECT_EQ(e.Cameras().Active(), &level);
    arena.MakeActive();
    EXPECT_TRUE(arena.IsActiveCamera());
    // Disabling only suspends the choice: the first enabled camera steps in, and the chosen one
    // returns once enabled.
    arena.SetEnabled(false);
    EXPECT_EQ(e.Cameras().Active(), &level);
    arena.SetEnabled(true);
    EXPECT_EQ(e.Cameras().Active(), &arena);
    arena.GetGameObject().Destroy();
    // Destruction is checked after a full frame, when the camera has also left the list.
    e.Step(1.0 / 60);
    EXPECT_EQ(e.Cameras().Active(), &level);
    EXPECT_EQ(e.Cameras().All().size(), 1u);
}

TEST_F(CameraTest, BadSettingsKeepTheOldValue) {
    Camera& c = Make("c", {}, {});
    // Zero size or a 180 degree view has no usable projection, so the setters keep the defaults. A
    // screen size with one bad side is refused as a whole.
    c.SetOrthographicSize(0);
    c.SetFieldOfView(180);
    e.GetScreen().SetSize(0, 100);
    EXPECT_EQ(c.OrthographicSize(), 5);
    EXPECT_EQ(c.FieldOfView(), 60);
    EXPECT_EQ(e.GetScreen().Width(), 1080);
}

}  // namespace
