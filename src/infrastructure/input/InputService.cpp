/*
 * Turns the first touch of each frame into camera movement along z, a glide after release, or a
 * click. Tick first advances a running glide, then lets Track measure the finger's way, and only
 * then drops touches over the interface. What is left goes by phase: Began sets the point the pan
 * measures from, Moved pans, and Ended starts the glide and perhaps clicks. Pan leaves its last
 * step in velocity_, which the glide then uses up, and ClampCamera follows every move of the
 * camera.
 */
#include "infrastructure/input/InputService.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"
#include "infrastructure/input/IClickable.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/windows/WindowsService.h"

namespace game {

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return (a - b).Magnitude();
}

}  // namespace

InputService::InputService(const DataScene& dataScene, engine::Engine& engine, const InputSettings* settings,
                           WindowsService* windows)
    : dataScene_(dataScene),
      engine_(engine),
      windows_(windows),
      tapMaxMove_(settings ? settings->TapMaxMovePixels : InputSettings::kDefaultTapMaxMovePixels) {}

void InputService::Initialize() {
    // Must come before Pan, which does nothing while camera_ is empty.
    camera_ = dataScene_.MainCamera;
    if (engine::Camera* camera = camera_.Get()) {
        const engine::Vector3 viewport = camera->ScreenToViewportPoint(camera->GetTransform().Position());
        Pan({viewport.x, viewport.y});
    } else {
        engine::Console::LogError("InputService: the scene has no main camera; touches move nothing");
    }
    engine_.GetInput().SetMultiTouchEnabled(false);
}

void InputService::ChangeCam(engine::Camera* camera) {
    camera_ = engine::Handle<engine::Camera>(camera);
}

void InputService::Pan(engine::Vector2 position) {
    engine::Camera* level = dataScene_.MainCamera.Get();
    engine::Camera* camera = camera_.Get();
    if (!level || !camera)
        return;
    // Old minus new, so the camera moves against the finger: on a screen 1000 pixels high, a drag
    // from y 600 to 500 is a step of 100, or 0.1 of the height, and a swipe speed of 20 moves z by
    // 2.
    const engine::Vector2 step = lastPanPosition_ - position;
    const engine::Vector3 d = level->ScreenToViewportPoint({step.x, step.y, 0});
    const float m = d.y * dataScene_.CameraSwipeSpeed;
    engine::Transform& transform = camera->GetTransform();
    transform.SetPosition(transform.Position() + engine::Vector3{0, 0, m});
    ClampCamera(transform);
    lastPanPosition_ = position;
    velocity_ = {0, 0, m};
}

void InputService::ClampCamera(engine::Transform& camera) const {
    // Each end lies one unit inside the scene's bounds before padding: bounds of -10 and 10 with
    // no padding allow -9 to 9. Should padding push low above high, the result is high.
    const float low = dataScene_.CameraBounds.x + 1 + CameraBoundExtraPaddingMin;
    const float high = dataScene_.CameraBounds.y - 1 + CameraBoundExtraPaddingMax;
    engine::Vector3 p = camera.Position();
    // Below the low end gives the low end, above the high end the high end.
    p.z = std::min(std::max(p.z, low), high);
    camera.SetPosition(p);
}

void InputService::Tick() {
    // A glide under way keeps its speed and time while stopped and carries on once the flag is
    // cleared.
    if (IsStop)
        return;
    engine::Camera* camera = camera_.Get();
    if (!camera)
        return;

    if (inertia_ && inertiaTime_ <= kInertiaLength) {
        engine::Transform& transform = camera->GetTransform();
        transform.SetPosition(transform.Position() + velocity_);
        ClampCamera(transform);
        // Pulls the speed towards zero by a growing share: none at time 0, half of what is left at
        // 0.75 s, all of it from 1.5 s on.
        velocity_ = velocity_ +
                    (engine::Vector3{} - velocity_) * std::clamp(inertiaTime_ / kInertiaDamping, 0.f, 1.f);
        inertiaTime_ += engine_.GetTime().DeltaTime();
    } else {
        // Also runs while no glide is on, so the time is back at zero before the next release
        // starts one.
        inertia_ = false;
        inertiaTime_ = 0;
    }

    const engine::Input& input = engine_.GetInput();
    if (input.TouchCount() == 0)
        return;
    const engine::Touch& touch = input.GetTouch(0);
    Track(touch);
    const bool ended = touch.phase == engine::TouchPhase::Ended;
    // Decided before trackedFinger_ is cleared below, because EndsAsTap compares against it.
    const bool tap = ended && EndsAsTap(touch);
    if (ended || touch.phase == engine::TouchPhase::Canceled)
        trackedFinger_ = -1;
    // A touch over the interface neither pans nor clicks, and a release there starts no glide.
    if (engine_.Ui().IsPointerOverUi(touch.fingerId))
        return;

    switch (touch.phase) {
        case engine::TouchPhase::Began:
            lastPanPosition_ = touch.position;
            inertia_ = false;
            break;
        case engine::TouchPhase::Moved:
            Pan(touch.position);
            break;
        case engine::TouchPhase::Ended:
            inertia_ = true;
            if (tap)
                Click(touch.position);
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            break;
    }
}

// Before the check for the interface, so that a way partly over a panel still counts.
void InputService::Track(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began) {
        trackedFinger_ = touch.fingerId;
        pressPosition_ = touch.position;
        farthestMove_ = 0;
    } else if (touch.fingerId == trackedFinger_) {
        farthestMove_ = std::max(farthestMove_, Distance(touch.position, pressPosition_));
    }
}

bool InputService::EndsAsTap(const engine::Touch& touch) const {
    // Goes by the farthest point reached, not the last: with a limit of 20, a finger that strays
    // 30 pixels and comes back is no tap, while exactly 20 still is.
    return touch.fingerId == trackedFinger_ && farthestMove_ <= tapMaxMove_;
}

void InputService::Click(engine::Vector2 position) {
    engine::Camera* camera = camera_.Get();
    if (windows_)
        windows_->CloseAll();
    if (!camera)
        return;
    const auto hit = engine::PhysicsWorld::Of(engine_).RaycastFromScreen(*camera, position);
    if (!hit) {
        emptyClick_.Raise();
        return;
    }
    // A collider without an IClickable swallows the tap: nothing is clicked, and EmptyClick stays
    // silent.
    if (engine::Collider* collider = hit->collider.Get()) {
        if (IClickable* clickable = collider->GetGameObject().GetComponent<IClickable>())
            clickable->OnClick();
    }
}

}  // namespace game
