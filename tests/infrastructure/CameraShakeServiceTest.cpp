/*
 * Drives a camera shake frame by frame against scripted random draws, so that each displaced
 * position can be worked out by hand. A test pushes x, then y, for a shake step before that step
 * runs; the first step happens inside Shake itself, the later ones as the engine is stepped. The
 * service reaches the camera through the scene data, which the fixture fills before a test makes
 * its service.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/input/CameraShakeService.h"
#include "infrastructure/scenes/DataScene.h"

using engine::Vector3;

namespace {

// The level camera at (3, 20, -5) with scripted draws; the service notes x = 3 when it is made.
class CameraShakeTest : public testing::Test {
protected:
    // The raw pointer is taken before the move, because the engine owns the generator afterwards
    // and the tests still push draws through it.
    CameraShakeTest() {
        auto owned = std::make_unique<engine::ScriptedRandom>();
        random = owned.get();
        e.SetRandom(std::move(owned));
        engine::GameObject& cameraObject = e.CreateObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({3, 20, -5});
        camera = &cameraObject.AddComponent<engine::Camera>();
        data.MainCamera = engine::Handle<engine::Camera>(camera);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            e.Step(1.0 / 60);
    }
    Vector3 Position() const { return camera->GetTransform().LocalPosition(); }
    void ExpectAt(Vector3 expected) const {
        const Vector3 p = Position();
        EXPECT_NEAR(p.x, expected.x, 1e-5f);
        EXPECT_NEAR(p.y, expected.y, 1e-5f);
        EXPECT_NEAR(p.z, expected.z, 1e-5f);
    }
    void Draw(float x, float y) {
        random->PushFloat(x);
        random->PushFloat(y);
    }

    engine::Engine e;
    engine::ScriptedRandom* random = nullptr;  // owned by the engine
    engine::Camera* camera = nullptr;
    game::DataScene data;
    game::RoutineRunner runner{e};
};

TEST_F(CameraShakeTest, TheCameraStandsOffItsPlaceEachFrameThenGoesBack) {
    game::CameraShakeService shake(data, runner, e);
    // Moved aside after the service noted its x: the shake ends at the noted x.
    camera->GetTransform().SetLocalPosition({4, 20, -5});
    // Each draw is scaled by the strength and added to the place where the shake began: 4 + 1 *
    // 0.2 = 4.2 and 20 - 1 * 0.2 = 19.8. At 0.025 s the shake lasts one and a half frames, so two
    // pairs are enough.
    Draw(1, -1);
    Draw(-0.5f, 0.5f);
    shake.Shake(0.025f, 0.2f);
    ExpectAt({4.2f, 19.8f, -5});
    Frames(1);
    ExpectAt({3.9f, 20.1f, -5});
    Frames(3);
    ExpectAt({3, 20, -5});
}

TEST_F(CameraShakeTest, AShakeThatInterruptsAnotherStartsFromTheRestingPlace) {
    game::CameraShakeService shake(data, runner, e);
    Draw(1, 1);
    shake.Shake(1, 0.5f);
    ExpectAt({3.5f, 20.5f, -5});
    Frames(2);
    Draw(-1, -1);
    shake.Shake(0.01f, 0.25f);
    // Around (3, 20), not around the first shake's displaced place.
    ExpectAt({2.75f, 19.75f, -5});
    Frames(3);
    ExpectAt({3, 20, -5});
    // More than the first shake's full second has passed after these frames, so a leftover of it
    // would have shown by now.
    Frames(60);
    ExpectAt({3, 20, -5});
}

TEST_F(CameraShakeTest, ASourceFartherThanTheDistanceShakesNothing) {
    game::CameraShakeService shake(data, runner, e);
    // Distance counts along z alone: from -5 to 6 is 11, over the limit of 10, while -5 to 5 is
    // exactly 10 and still shakes. The refused call uses up no draws, so the same pair serves the
    // second one.
    Draw(1, 1);
    shake.Shake(0.1f, 0.1f, {0, 0, 6}, 10);
    ExpectAt({3, 20, -5});
    EXPECT_EQ(random->PendingFloats(), 2u);
    shake.Shake(0.1f, 0.1f, {0, 0, 5}, 10);
    ExpectAt({3.1f, 20.1f, -5});
}

TEST_F(CameraShakeTest, ACameraDestroyedDuringAShakeEndsIt) {
    game::CameraShakeService shake(data, runner, e);
    // No position is checked here; the test passes when stepping on and shaking again both get
    // through with the camera gone.
    shake.Shake(1, 0.1f);
    e.Destroy(camera->GetGameObject());
    Frames(3);
    shake.Shake(1, 0.1f);
    Frames(1);
}

}  // namespace
