/*
 * Turns the object in every late tick so that its forward axis runs from the camera to the object.
 * Inject collects the possible cameras, Start settles on one, and LateTick does nothing while that
 * camera is gone.
 */
#include "infrastructure/widgets/UILookAtCameraRotation.h"

#include <cmath>
#include <numbers>

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "infrastructure/scenes/DataScene.h"
#include "meta/battle/MetaDataScene.h"

namespace game {

namespace {

// The rotation whose forward axis is the direction and whose up axis leans to the world's up; none
// for a zero direction.
bool LookRotation(engine::Vector3 direction, engine::Quaternion& out) {
    const float length = direction.Magnitude();
    if (length < 1e-6f)
        return false;
    constexpr float toDegrees = 180.0f / std::numbers::pi_v<float>;
    // Pitch is negated because a positive angle about x tips forward downwards: direction (0, 1,
    // 1) gives asin(-0.707), so -45 degrees, with yaw 0.
    const float pitch = std::asin(-direction.y / length) * toDegrees;
    const float yaw = std::atan2(direction.x, direction.z) * toDegrees;
    out = engine::Quaternion::Euler(pitch, yaw, 0);
    return true;
}

}  // namespace

void UILookAtCameraRotation::Inject(const engine::Resolver& resolver) {
    MonoCache::Inject(resolver);
    _dataScene = resolver.TryResolve<DataScene>();
    if (const auto* meta = resolver.TryResolve<MetaDataScene>())
        _metaCamera = meta->Camera;
}

void UILookAtCameraRotation::Start() {
    // The arena's camera wins when both scenes' data resolve.
    if (_metaCamera)
        _targetCamera = _metaCamera;
    else if (_dataScene)
        _targetCamera = _dataScene->MainCamera;
}

void UILookAtCameraRotation::LateTick() {
    const engine::Camera* camera = _targetCamera.Get();
    if (!camera)
        return;
    engine::Quaternion rotation;
    // An object exactly at the camera's position keeps its last rotation.
    if (LookRotation(GetTransform().Position() - camera->GetTransform().Position(), rotation))
        GetTransform().SetRotation(rotation);
}

}  // namespace game
