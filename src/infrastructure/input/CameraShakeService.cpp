/*
 * Offsets the main camera's local position around a fixed start point, frame by frame, in a
 * routine tied to the service by one shared State record. The constructor keeps a handle to the
 * camera's transform, and each Shake stops the routine before it and starts Run with copies of
 * what it needs. Run clears the running flag on both of its ways out, while a stopped routine
 * leaves it set; that is how the next Shake knows it interrupted one.
 */
#include "infrastructure/input/CameraShakeService.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/scenes/DataScene.h"

namespace game {

CameraShakeService::CameraShakeService(const DataScene& dataScene, RoutineRunner& runner,
                                       engine::Engine& engine)
    : runner_(runner), engine_(engine) {
    // Without a camera the handle stays empty, and both Shake overloads then return without doing
    // anything.
    if (engine::Camera* camera = dataScene.MainCamera.Get()) {
        camera_ = engine::Handle<engine::Transform>(&camera->GetTransform());
        restX_ = camera->GetTransform().LocalPosition().x;
    } else {
        engine::Console::LogError("CameraShakeService: the scene has no main camera; nothing shakes");
    }
}

void CameraShakeService::Shake(float duration, float magnitude) {
    engine::Transform* camera = camera_.Get();
    if (!camera)
        return;
    runner_.Stop(routine_);
    // An interrupted shake hands on the place it started from, so the camera cannot wander off
    // through shakes that follow each other closely.
    const engine::Vector3 start = state_->running ? state_->rest : camera->LocalPosition();
    state_->running = true;
    state_->rest = start;
    routine_ = runner_.Run(Run(camera_, start, restX_, duration, magnitude, &engine_, state_));
}

void CameraShakeService::Shake(float duration, float magnitude, engine::Vector3 source, float distance) {
    engine::Transform* camera = camera_.Get();
    // Measures along z alone, so a source far off in x or y still counts; a gap of exactly
    // `distance` shakes too.
    if (camera && std::fabs(camera->Position().z - source.z) <= distance)
        Shake(duration, magnitude);
}

engine::Routine CameraShakeService::Run(engine::Handle<engine::Transform> camera, engine::Vector3 start,
                                        float restX, float duration, float magnitude, engine::Engine* engine,
                                        std::shared_ptr<State> state) {
    const engine::WaitFrame nextFrame;
    double elapsed = 0;
    // A duration of zero or less skips the loop and goes straight to putting the camera back.
    while (elapsed < duration) {
        // The handle is asked again after every wait, because the camera may have been destroyed
        // between frames.
        engine::Transform* transform = camera.Get();
        if (!transform) {
            state->running = false;
            co_return;
        }
        engine::IRandom& random = engine->Random();
        const float x = random.Range(-1.0f, 1.0f) * magnitude;
        const float y = random.Range(-1.0f, 1.0f) * magnitude;
        // The offset is added to the fixed start, not to the current position, so offsets never
        // add up: magnitude 0.5 keeps x and y within 0.5 of the start.
        transform->SetLocalPosition(start + engine::Vector3{x, y, 0});
        elapsed += engine->GetTime().DeltaTime();
        co_await nextFrame;
    }
    state->running = false;
    // Here x returns to the value noted at construction, y and z to where the shake began.
    if (engine::Transform* transform = camera.Get())
        transform->SetLocalPosition({restX, start.y, start.z});
}

}  // namespace game
